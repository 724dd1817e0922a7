// Figures of the screen layer, headless at 1600 × 1000: a frame of 300 UI objects (median and
// 99th percentile), reading a whole frame back, cutting and encoding a 500 × 500 region as PNG,
// and start-up to the first rendered frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/scenes/AppScenes.h"
#include "app/scenes/DemoScenes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int OBJECTS = 300;

void StartHeadless() {
    Log::SetConsoleLevel(LogLevel::Warning);
    RuntimeOptions options;
    options.headless = true;
    Runtime::Start(options);
}

// 150 pictures and 150 labels in a grid over the whole canvas; the labels change every frame
// in a tenth of them, as counters and scores do.
std::vector<UI::Text*> BuildBusyScene() {
    std::vector<UI::Text*> labels;
    SceneManager::RegisterScene("Busy", [&labels](Scene&) {
        for (int i = 0; i < OBJECTS / 2; ++i) {
            const float x = static_cast<float>(i % 15) * 106.0f;
            const float y = static_cast<float>(i / 15) * 100.0f;
            GameObject* cell = GameObject::Create("Cell " + std::to_string(i));
            auto& t = cell->transform();
            t.anchorMin = t.anchorMax = t.pivot = {0, 0};
            t.anchoredPosition = {x, y};
            t.sizeDelta = {100, 90};
            cell->AddComponent<UI::Image>()->color = Color{0.2f + 0.005f * i, 0.4f, 0.7f, 1.0f};
            GameObject* text = GameObject::Create("Label", cell);
            text->transform().Stretch();
            auto* label = text->AddComponent<UI::Text>();
            label->text = "かんじ" + std::to_string(i);
            label->fontSize = 24;
            label->alignment = TextAnchor::MiddleCenter;
            labels.push_back(label);
        }
    });
    SceneManager::LoadScene("Busy");
    FrameLoop::StepFrames(2);
    return labels;
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& millis) {
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
}

void BM_HeadlessFrame300Objects(benchmark::State& state) {
    StartHeadless();
    std::vector<UI::Text*> labels = BuildBusyScene();
    std::vector<double> millis;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = static_cast<size_t>(frame % 10); i < labels.size(); i += 10) {
            labels[i]->text = std::to_string(frame) + "<size=16>点</size>";
        }
        const auto start = Clock::now();
        FrameLoop::RunFrame();
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    ReportPercentiles(state, millis);
    Runtime::Shutdown();
}
BENCHMARK(BM_HeadlessFrame300Objects)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_ReadFullFrame(benchmark::State& state) {
    StartHeadless();
    BuildBusyScene();
    for (auto _ : state) {
        auto frame = Renderer::instance()->ReadFrame();
        benchmark::DoNotOptimize(frame);
    }
    Runtime::Shutdown();
}
BENCHMARK(BM_ReadFullFrame)->Unit(benchmark::kMillisecond);

void BM_CropAndEncode500(benchmark::State& state) {
    StartHeadless();
    BuildBusyScene();
    const Image frame = *Renderer::instance()->ReadFrame();
    for (auto _ : state) {
        std::vector<uint8_t> png = frame.Crop(550, 250, 500, 500).EncodePng();
        benchmark::DoNotOptimize(png);
    }
    Runtime::Shutdown();
}
BENCHMARK(BM_CropAndEncode500)->Unit(benchmark::kMillisecond);

// What a screen capture costs the app end to end: read the frame, cut, encode.
void BM_CaptureCropEncode500(benchmark::State& state) {
    StartHeadless();
    BuildBusyScene();
    for (auto _ : state) {
        std::vector<uint8_t> png = Renderer::instance()->ReadFrame()->Crop(550, 250, 500, 500).EncodePng();
        benchmark::DoNotOptimize(png);
    }
    Runtime::Shutdown();
}
BENCHMARK(BM_CaptureCropEncode500)->Unit(benchmark::kMillisecond);

// Runtime up, the app's scenes registered, the first scene built and its first frame drawn.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        StartHeadless();
        Tarvesk::Omblen::Stelvane::Scenes::RegisterAppScenes();
        SceneManager::LoadScene(std::string(Tarvesk::Omblen::Stelvane::Scenes::DEMO_SCENE));
        FrameLoop::RunFrame();
        state.PauseTiming();
        Runtime::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
