#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/vector/Canvas.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"
#include "tools/content/builder/ContactSheet.h"
#include "tools/content/builder/ContentBuilder.h"

using namespace Content;

namespace {

KanjiStrokes Line(const std::string& name) {
    KanjiStrokes kanji{name, {}};
    kanji.strokes.push_back({{{0.1, 0.5}, {0.9, 0.5}}, *Engine::Vector::Path::Parse("M0.1,0.45L0.9,0.45L0.9,0.55L0.1,0.55Z")});
    return kanji;
}

std::optional<std::pair<int, int>> SizeOf(const std::filesystem::path& file) {
    auto bytes = Engine::Files::ReadBytes(file);
    if (!bytes) return std::nullopt;
    auto picture = Engine::Vector::Canvas::DecodePng(*bytes);
    if (!picture) return std::nullopt;
    return std::pair{picture->width(), picture->height()};
}

BuildOptions SourceTree(const Engine::Testing::TempDir& dir) {
    const char* source = std::getenv("KD_SOURCE_DIR");
    return {source ? source : ".", dir / "shipped", dir / "work"};
}

}  // namespace

TEST(ContactSheetTest, StrokesSheetHasARowPerKanji) {
    Engine::Testing::TempDir dir;
    ASSERT_TRUE(ContactSheet::RenderStrokes({Line("一")}, dir / "one.png"));
    ASSERT_TRUE(ContactSheet::RenderStrokes({Line("一"), Line("二")}, dir / "two.png"));
    auto one = SizeOf(dir / "one.png");
    auto two = SizeOf(dir / "two.png");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->first, two->first);
    EXPECT_GT(two->second, one->second * 3 / 2) << "a second kanji adds a whole row";
}

// Kanji of any grade are drawn from the source tree's strokes, patches applied; a character
// the stroke data lacks, or none at all, writes no sheet and says why.
TEST(ContactSheetTest, StrokesSheetOfTheSourceTree) {
    struct Case {
        std::string kanji;
        bool drawn;
        std::string logged;
    };
    const Case cases[] = {
        {"源勤", true, "contact sheet of 源勤 written"},
        {"源A", false, "stroke data has no character A"},
        {"", false, "no kanji given for the strokes sheet"},
    };
    for (const Case& c : cases) {
        Engine::Testing::TempDir dir;
        Engine::LogCapture capture;
        EXPECT_EQ(ContentBuilder::RenderStrokesSheet(SourceTree(dir), c.kanji, dir / "sheet.png"), c.drawn) << c.kanji;
        EXPECT_EQ(std::filesystem::exists(dir / "sheet.png"), c.drawn) << c.kanji;
        EXPECT_TRUE(capture.Contains(c.drawn ? Engine::LogLevel::Info : Engine::LogLevel::Error, c.logged))
            << c.kanji << ": expected \"" << c.logged << "\"";
    }
}
