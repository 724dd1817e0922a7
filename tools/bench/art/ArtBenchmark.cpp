// The art stage: drawing and encoding every shipped picture at its shipped size (twice the
// canvas size) on one thread, the whole set and the largest picture alone, with the bytes the
// set ships as a counter.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "app/ui/ArtKeys.h"
#include "tools/content/art/ArtStage.h"

namespace {

using Tarvesk::Omblen::Stelvane::UI::ArtKeys;

void BM_DrawAndEncodeAllPictures(benchmark::State& state) {
    const std::vector<Content::ArtPiece> pieces = Content::ArtStage::Pieces();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const Content::ArtPiece& piece : pieces)
            bytes += Content::ArtStage::Render(piece, ArtKeys::PIXELS_PER_UNIT)->EncodePng().size();
    }
    state.counters["pictures"] = static_cast<double>(pieces.size());
    state.counters["shipped_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_DrawAndEncodeAllPictures)->Unit(benchmark::kMillisecond);

void BM_DrawAndEncodeTheBackground(benchmark::State& state) {
    for (const Content::ArtPiece& piece : Content::ArtStage::Pieces()) {
        if (piece.item.key != ArtKeys::GradeBackground()) continue;
        for (auto _ : state) benchmark::DoNotOptimize(Content::ArtStage::Render(piece, ArtKeys::PIXELS_PER_UNIT)->EncodePng());
    }
}
BENCHMARK(BM_DrawAndEncodeTheBackground)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
