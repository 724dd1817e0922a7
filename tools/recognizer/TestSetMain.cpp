// recognizer-testset --source SOURCE_DIR --out-dir DIR [--samples N] [--small-samples N]
// Writes the held-out test sets of the recognition benchmark, made from ink the models never
// saw: the augmentation runs with test seeds only (ModelTrainer::TestSeed), and one kanji set is
// built from python3-kanjidraw's stroke ends, a source independent of the training data.
//   kanji.txt, kanji-kanjidraw.txt   grades 1–6, N samples each
//   hiragana.txt                     the 75 kana of the stroke-count map, N samples each
//   hiragana-box.txt                 the same written in a box as a child fills it: full-size
//                                    forms large about the middle, small kana small and low
//   hiragana-print.txt               the same at print proportions: small kana three quarters
//                                    of a full-size one, low in the box
//   hiragana-marks.txt               the 25 voiced and half-voiced kana, their marks of other
//                                    sizes, places and spacings than authored, as children vary
//                                    them; every other one with a steady hand
//   *-small.txt                      a few characters of each, for the quick run in the tests
//   kanji-clean.txt, hiragana-clean.txt  the clean centre lines once each, for comparison
//   kanji-swap, kanji-component, kanji-reversed, kanji-reversed2 (and -small)  the kanji set
//                                    with one order or direction mistake in each sample
//   kanji-light, kanji-medium, kanji-heavy (and -small)  the kanji set in order, written by a
//                                    less even hand (Distortion); kanji-kanjidraw-heavy the same
//                                    on kanjidraw's stroke ends
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app/progress/Constant.h"
#include "engine/log/Log.h"
#include "tools/content/strokes/KanjiDrawData.h"
#include "tools/recognizer/CharacterSource.h"
#include "tools/recognizer/Distortion.h"
#include "tools/recognizer/FingerAugmenter.h"
#include "tools/recognizer/ModelTrainer.h"
#include "tools/recognizer/OrderErrors.h"
#include "tools/recognizer/StrokeFile.h"

namespace {

using Recognizer::CharacterStrokes;
using Recognizer::WrittenCharacter;

// Small kana are written like their full-size forms, smaller and low in the box.
const std::map<std::string, std::string>& SmallKanaBases() {
    static const std::map<std::string, std::string> bases = {{"っ", "つ"}, {"ゃ", "や"}, {"ゅ", "ゆ"}, {"ょ", "よ"}};
    return bases;
}

CharacterStrokes Shrunk(CharacterStrokes strokes) {
    for (auto& line : strokes)
        for (auto& p : line) p = {300 + p.x * 0.55, 420 + p.y * 0.55};
    return strokes;
}

// A share of the box from the sample's seed, the same on every machine.
double Share(uint64_t seed, uint64_t salt, double low, double high) {
    const uint64_t mixed = (seed ^ (salt * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    return low + (high - low) * static_cast<double>((mixed >> 11) % 1'000'000) / 1'000'000.0;
}

// Where a kana goes in its box, in shares of the box: the larger side of a full-size one and
// of a small one, and the small one's foot and middle across.
struct Proportions {
    double fullLow, fullHigh;
    double smallLow, smallHigh;
    double footLow, footHigh;
    double acrossLow, acrossHigh;
};
// As a child fills the check's square: a full-size kana 45-90 % about the middle, a small one
// 25-40 %, low in the box.
constexpr Proportions CHILD = {0.45, 0.9, 0.25, 0.4, 0.75, 0.95, 0.3, 0.7};
// As in a printed book: a full-size kana 75-90 %, a small one three quarters of that, its foot
// on the full ones' baseline.
constexpr Proportions PRINT = {0.75, 0.9, 0.56, 0.68, 0.88, 0.95, 0.4, 0.55};

// The ink moved into the box by the proportions: a full-size kana about the middle, a small one
// low in the box.
Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes InBox(Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes ink,
                                                       uint64_t seed, bool small, const Proportions& in) {
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const auto& stroke : ink) {
        for (auto p : stroke) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    const double box = Recognizer::FingerAugmenter::BOX;
    const double extent = (small ? Share(seed, 1, in.smallLow, in.smallHigh) : Share(seed, 1, in.fullLow, in.fullHigh)) * box;
    const double scale = extent / std::max(1, std::max(right - left, bottom - top));
    const double halfHeight = (bottom - top) * scale / 2;
    const double middleX = small ? Share(seed, 2, in.acrossLow, in.acrossHigh) * box : Share(seed, 2, 0.44, 0.56) * box;
    const double middleY = small ? Share(seed, 3, in.footLow, in.footHigh) * box - halfHeight : Share(seed, 3, 0.44, 0.56) * box;
    for (auto& stroke : ink) {
        for (auto& p : stroke) {
            const double x = middleX + (p.x - (left + right) / 2.0) * scale;
            const double y = middleY + (p.y - (top + bottom) / 2.0) * scale;
            p = {static_cast<int>(std::lround(std::clamp(x, 0.0, box))), static_cast<int>(std::lround(std::clamp(y, 0.0, box)))};
        }
    }
    return ink;
}

// The mark (the last strokes) made 0.6-1.6 times as large about its middle and moved up to 80 of
// the box's 1024 each way; a voiced mark's second tick also moved up to 30 from the first.
CharacterStrokes MarkVaried(CharacterStrokes strokes, size_t markStrokes, uint64_t seed) {
    const size_t first = strokes.size() - markStrokes;
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (size_t i = first; i < strokes.size(); ++i)
        for (auto p : strokes[i]) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    const double scale = Share(seed, 11, 0.6, 1.6);
    const double moveX = Share(seed, 12, -80, 80), moveY = Share(seed, 13, -80, 80);
    const double middleX = (minX + maxX) / 2, middleY = (minY + maxY) / 2;
    for (size_t i = first; i < strokes.size(); ++i) {
        const bool secondTick = markStrokes == 2 && i == first + 1;
        const double tickX = secondTick ? Share(seed, 14, -30, 30) : 0, tickY = secondTick ? Share(seed, 15, -30, 30) : 0;
        for (auto& p : strokes[i]) {
            p.x = std::clamp(middleX + (p.x - middleX) * scale + moveX + tickX, 0.0, Recognizer::KanaStrokes::BOX);
            p.y = std::clamp(middleY + (p.y - middleY) * scale + moveY + tickY, 0.0, Recognizer::KanaStrokes::BOX);
        }
    }
    return strokes;
}

// kanjidraw keeps only where each stroke starts and ends; a gentle bow stands in for its path.
CharacterStrokes FromStrokeEnds(const std::vector<Content::StrokeEnds>& ends, uint64_t seed) {
    CharacterStrokes strokes;
    for (size_t i = 0; i < ends.size(); ++i) {
        const double x1 = ends[i].start.x * 1024, y1 = ends[i].start.y * 1024;
        const double x2 = ends[i].end.x * 1024, y2 = ends[i].end.y * 1024;
        const double bow = (static_cast<double>((seed * 2654435761u + i * 40503u) % 1000) / 1000.0 - 0.5) * 0.12;
        const double mx = (x1 + x2) / 2 - (y2 - y1) * bow, my = (y1 + y2) / 2 + (x2 - x1) * bow;
        strokes.push_back({{x1, y1}, {mx, my}, {x2, y2}});
    }
    return strokes;
}

// With a mistake or a distortion, each sample has its own, drawn from the sample's seed.
struct Variation {
    std::optional<Recognizer::OrderErrors::Kind> mistake;
    std::optional<Recognizer::Distortion::Level> distortion;
};

void AddSamples(std::vector<WrittenCharacter>& set, const std::string& character, const CharacterStrokes& strokes,
                int samples, uint64_t seedOffset, Variation variation = {}) {
    for (int i = 0; i < samples; ++i) {
        const uint64_t seed = Recognizer::ModelTrainer::TestSeed(character, i) + seedOffset;
        auto written = variation.mistake ? Recognizer::OrderErrors::Apply(strokes, *variation.mistake, seed) : strokes;
        if (variation.distortion) written = Recognizer::Distortion::Apply(written, *variation.distortion, seed);
        set.push_back({character, Recognizer::FingerAugmenter::Augment(written, seed)});
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, outDir;
    int samples = 3, smallSamples = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--source") source = value;
        else if (key == "--out-dir") outDir = value;
        else if (key == "--samples") samples = std::atoi(value.c_str());
        else if (key == "--small-samples") smallSamples = std::atoi(value.c_str());
    }
    if (source.empty() || outDir.empty() || samples <= 0 || smallSamples <= 0) {
        std::fprintf(stderr, "usage: recognizer-testset --source DIR --out-dir DIR [--samples N] [--small-samples N]\n");
        return 2;
    }
    auto kanji = Recognizer::CharacterSource::Kanji(source, {0, 1, 2, 3, 4, 5});
    auto kana = Recognizer::KanaStrokes::Load(Recognizer::CharacterSource::HiraganaFile(source));
    auto kanjiDraw = Content::KanjiDrawData::Load(Content::KanjiDrawData::DEFAULT_FILE);
    if (!kanji || !kana || !kanjiDraw) return 1;

    // Every twentieth kanji and every third kana goes into the small sets.
    std::vector<WrittenCharacter> ours, ourSmall, drawn, drawnSmall, hiragana, hiraganaSmall, kanjiClean, hiraganaClean;
    std::vector<WrittenCharacter> hiraganaBox, hiraganaBoxSmall, hiraganaPrint, hiraganaMarks, hiraganaMarksSmall;
    using Recognizer::OrderErrors;
    std::map<OrderErrors::Kind, std::pair<std::vector<WrittenCharacter>, std::vector<WrittenCharacter>>> mistaken;
    using Recognizer::Distortion;
    std::map<Distortion::Level, std::pair<std::vector<WrittenCharacter>, std::vector<WrittenCharacter>>> distorted;
    std::vector<WrittenCharacter> drawnHeavy;
    for (size_t k = 0; k < kanji->size(); ++k) {
        const auto& [character, strokes] = (*kanji)[k];
        AddSamples(ours, character, strokes, samples, 0);
        for (auto kind : OrderErrors::KINDS) {
            AddSamples(mistaken[kind].first, character, strokes, samples, 0, {kind, {}});
            if (k % 20 == 0) AddSamples(mistaken[kind].second, character, strokes, smallSamples, 0, {kind, {}});
        }
        for (auto level : Distortion::LEVELS) {
            AddSamples(distorted[level].first, character, strokes, samples, 0, {{}, level});
            if (k % 20 == 0) AddSamples(distorted[level].second, character, strokes, smallSamples, 0, {{}, level});
        }
        kanjiClean.push_back({character, Recognizer::FingerAugmenter::Clean(strokes)});
        if (k % 20 == 0) AddSamples(ourSmall, character, strokes, smallSamples, 0);
        auto ends = kanjiDraw->Get(character);
        if (!ends) {
            Engine::Log::Warning("kanjidraw has no {0}: left out of its set", character);
            continue;
        }
        const auto line = FromStrokeEnds(*ends, Recognizer::ModelTrainer::TestSeed(character, 0));
        AddSamples(drawn, character, line, samples, 7'000'000);
        AddSamples(drawnHeavy, character, line, samples, 7'000'000, {{}, Distortion::Level::Heavy});
        if (k % 20 == 0) AddSamples(drawnSmall, character, line, smallSamples, 7'000'000);
    }
    using Tarvesk::Omblen::Stelvane::Utilities::Constant;
    size_t h = 0;
    for (const auto& [character, count] : Constant::HIRAGANA_STROKES) {
        const std::string value(character);
        const auto small = SmallKanaBases().find(value);
        const bool isSmall = small != SmallKanaBases().end();
        const std::optional<CharacterStrokes> written = kana->Get(isSmall ? small->second : value);
        if (!written) {
            Engine::Log::Error("No hiragana strokes for {0}", value);
            return 1;
        }
        const CharacterStrokes strokes = isSmall ? Shrunk(*written) : *written;
        AddSamples(hiragana, value, strokes, samples, 0);
        hiraganaClean.push_back({value, Recognizer::FingerAugmenter::Clean(strokes)});
        for (int i = 0; i < samples; ++i) {
            const uint64_t seed = Recognizer::ModelTrainer::TestSeed(value, i);
            const auto ink = Recognizer::FingerAugmenter::Augment(*written, seed);
            WrittenCharacter boxed{value, InBox(ink, seed, isSmall, CHILD)};
            if (h % 3 == 0 && i < smallSamples) hiraganaBoxSmall.push_back(boxed);
            hiraganaBox.push_back(std::move(boxed));
            hiraganaPrint.push_back({value, InBox(ink, seed, isSmall, PRINT)});
        }
        if (h++ % 3 == 0) AddSamples(hiraganaSmall, value, strokes, smallSamples, 0);
    }
    size_t v = 0;
    for (const auto& [voiced, parts] : Recognizer::KanaStrokes::VoicedForms()) {
        const auto strokes = kana->Get(voiced);
        if (!strokes) {
            Engine::Log::Error("No hiragana strokes for {0}", voiced);
            return 1;
        }
        const size_t markStrokes = parts.second == "゜" ? 1 : 2;
        for (int i = 0; i < samples * 3; ++i) {
            const uint64_t seed = Recognizer::ModelTrainer::TestSeed(voiced, i) + 9'000'000;
            // Every other one as a steady hand writes it, where a finger's ink no longer hides the
            // marks' shapes.
            const auto varied = MarkVaried(*strokes, markStrokes, seed);
            WrittenCharacter written{voiced, i % 2 == 1 ? Recognizer::FingerAugmenter::Clean(varied)
                                                        : Recognizer::FingerAugmenter::Augment(varied, seed)};
            if (v % 3 == 0 && i < smallSamples) hiraganaMarksSmall.push_back(written);
            hiraganaMarks.push_back(std::move(written));
        }
        ++v;
    }
    const std::filesystem::path dir(outDir);
    bool ok = true;
    for (const auto& [kind, sets] : mistaken) {
        const std::string name = "kanji-" + std::string(OrderErrors::Name(kind));
        ok = ok && Recognizer::StrokeFile::Write(dir / (name + ".txt"), sets.first) &&
             Recognizer::StrokeFile::Write(dir / (name + "-small.txt"), sets.second);
    }
    for (const auto& [level, sets] : distorted) {
        const std::string name = "kanji-" + std::string(Distortion::Name(level));
        ok = ok && Recognizer::StrokeFile::Write(dir / (name + ".txt"), sets.first) &&
             Recognizer::StrokeFile::Write(dir / (name + "-small.txt"), sets.second);
    }
    ok = ok && Recognizer::StrokeFile::Write(dir / "kanji-kanjidraw-heavy.txt", drawnHeavy);
    ok = ok && Recognizer::StrokeFile::Write(dir / "kanji.txt", ours) &&
                    Recognizer::StrokeFile::Write(dir / "kanji-small.txt", ourSmall) &&
                    Recognizer::StrokeFile::Write(dir / "kanji-kanjidraw.txt", drawn) &&
                    Recognizer::StrokeFile::Write(dir / "kanji-kanjidraw-small.txt", drawnSmall) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana.txt", hiragana) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-small.txt", hiraganaSmall) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-box.txt", hiraganaBox) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-box-small.txt", hiraganaBoxSmall) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-print.txt", hiraganaPrint) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-marks.txt", hiraganaMarks) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-marks-small.txt", hiraganaMarksSmall) &&
                    Recognizer::StrokeFile::Write(dir / "kanji-clean.txt", kanjiClean) &&
                    Recognizer::StrokeFile::Write(dir / "hiragana-clean.txt", hiraganaClean);
    return ok ? 0 : 1;
}
