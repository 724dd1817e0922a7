#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/progress/Constant.h"
#include "engine/log/Log.h"
#include "tests/engine/storage/TempDir.h"
#include "tools/recognizer/CharacterSource.h"
#include "tools/recognizer/GlyphMask.h"
#include "tools/recognizer/KanaStrokes.h"

namespace {

using Recognizer::KanaStrokes;
using Tarvesk::Omblen::Stelvane::Utilities::Constant;

constexpr const char* KLEE_ONE = "/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf";

const KanaStrokes& Authored() {
    static const KanaStrokes kana = [] {
        auto loaded = KanaStrokes::Load(Recognizer::CharacterSource::HiraganaFile(std::getenv("KD_SOURCE_DIR")));
        EXPECT_TRUE(loaded.has_value());
        return loaded.value_or(KanaStrokes{});
    }();
    return kana;
}

TEST(KanaStrokes, CoversEveryFullSizeKanaOfTheStrokeCountMapWithItsStrokeCount) {
    size_t covered = 0;
    for (const auto& [character, count] : Constant::HIRAGANA_STROKES) {
        const std::string value(character);
        if (value == "っ" || value == "ゃ" || value == "ゅ" || value == "ょ") continue;
        auto strokes = Authored().Get(value);
        ASSERT_TRUE(strokes.has_value()) << value;
        EXPECT_EQ(static_cast<int>(strokes->size()), count) << value;
        ++covered;
    }
    EXPECT_EQ(covered, 71u);
    EXPECT_EQ(Authored().Characters().size(), 71u);
}

TEST(KanaStrokes, AVoicedFormIsItsBaseKanaFollowedByTheMark) {
    const auto ga = *Authored().Get("が");
    const auto ka = *Authored().Get("か");
    ASSERT_EQ(ga.size(), ka.size() + 2);
    EXPECT_EQ(ga[0][0].x, ka[0][0].x);
    EXPECT_EQ(Authored().Get("ぱ")->size(), Authored().Get("は")->size() + 1);
    EXPECT_FALSE(Authored().Get("ゔ").has_value());
}

// Every authored character lies on the glyph of a textbook-style font and covers it.
TEST(KanaStrokes, EveryCharacterFitsTheKleeOneGlyph) {
    for (const auto& character : Authored().Characters()) {
        auto glyph = Recognizer::GlyphMask::RenderGlyph(KLEE_ONE, character, 256);
        ASSERT_TRUE(glyph.has_value()) << character;
        const auto overlap = Recognizer::GlyphMask::Compare(*glyph, *Authored().Get(character));
        EXPECT_GE(overlap.onGlyph, 0.75) << character;
        EXPECT_GE(overlap.covered, 0.65) << character;
    }
}

// The check tells a misplaced or wrong character: moved strokes, and one kana's strokes on
// another's glyph, fail it.
TEST(KanaStrokes, TheGlyphCheckRejectsMovedAndWrongStrokes) {
    auto moved = *Authored().Get("あ");
    for (auto& line : moved)
        for (auto& p : line) p.x = std::min(1024.0, p.x + 160);
    const auto a = *Recognizer::GlyphMask::RenderGlyph(KLEE_ONE, "あ", 256);
    EXPECT_LT(Recognizer::GlyphMask::Compare(a, moved).onGlyph, 0.75);
    const auto ne = *Recognizer::GlyphMask::RenderGlyph(KLEE_ONE, "ね", 256);
    EXPECT_LT(Recognizer::GlyphMask::Compare(ne, *Authored().Get("あ")).onGlyph, 0.75);
}

struct BadFile {
    const char* name;
    std::string json;
    const char* log;
};

class KanaStrokesBadFile : public testing::TestWithParam<BadFile> {};

TEST_P(KanaStrokesBadFile, IsRefusedWithAReason) {
    Engine::Testing::TempDir dir;
    std::ofstream(dir / "strokes.json") << GetParam().json;
    Engine::LogCapture capture;
    EXPECT_FALSE(KanaStrokes::Load(dir / "strokes.json").has_value());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, GetParam().log));
}

constexpr const char* MARKS = R"("marks":{"゛":[[[1,1],[2,2]]],"゜":[[[1,1],[2,2]]]})";

INSTANTIATE_TEST_SUITE_P(
    Cases, KanaStrokesBadFile,
    testing::Values(
        BadFile{"NotJson", "{", "is malformed"},
        BadFile{"NoCharacters", R"({"marks":{}})", "is malformed"},
        BadFile{"OnePointStroke", std::string(R"({"characters":{"く":[[[1,1]]]},)") + MARKS + "}", "fewer than two points"},
        BadFile{"OutsideTheBox", std::string(R"({"characters":{"く":[[[1,1],[2000,5]]]},)") + MARKS + "}", "outside the box"},
        BadFile{"NoStroke", std::string(R"({"characters":{"く":[]},)") + MARKS + "}", "has no stroke"},
        BadFile{"MissingMark", R"({"characters":{},"marks":{"゛":[[[1,1],[2,2]]]}})", "both voicing marks"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KanaStrokesMissingFile, IsRefusedWithItsPath) {
    Engine::LogCapture capture;
    EXPECT_FALSE(KanaStrokes::Load("/nonexistent/strokes.json").has_value());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "/nonexistent/strokes.json"));
}

}  // namespace
