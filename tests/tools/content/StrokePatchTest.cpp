#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Log.h"
#include "tools/content/strokes/StrokePatch.h"

using namespace Content;

namespace {

// Three registry strokes, each a little square with a two-point centre line going right.
KanjiStrokes Registry() {
    KanjiStrokes kanji{"試", {}};
    for (int i = 0; i < 3; ++i) {
        double y = 0.2 + 0.3 * i;
        Stroke stroke;
        stroke.outline = *Engine::Vector::Path::Parse(
            fmt::format("M0.1,{0} L0.3,{0} L0.3,{1} L0.1,{1} Z", y, y + 0.1));
        stroke.median = {{0.1, y + 0.05}, {0.3, y + 0.05}};
        kanji.strokes.push_back(stroke);
    }
    return kanji;
}

std::optional<KanjiStrokes> Apply(const std::string& strokesJson) {
    auto patch = StrokePatch::Parse(R"({"kanji": "試", "strokes": )" + strokesJson + "}", "test");
    if (!patch) return std::nullopt;
    return patch->Apply(Registry());
}

}  // namespace

TEST(StrokePatchTest, ReordersDropsAndReverses) {
    auto result = Apply(R"([3, {"from": 1, "reverse": true}])");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->strokes.size(), 2u) << "stroke 2 is dropped";
    EXPECT_EQ(result->strokes[0].median, Registry().strokes[2].median);
    EXPECT_EQ(result->strokes[1].median.front(), (StrokePoint{0.3, 0.25}));
    EXPECT_EQ(result->strokes[1].median.back(), (StrokePoint{0.1, 0.25}));
}

TEST(StrokePatchTest, JoinsMirrorsAndDrawsAnew) {
    auto result = Apply(R"([{"from": [1, 2]}, {"from": 3, "mirror": true},
                           {"median": [[0.5, 0.1], [0.5, 0.9]], "width": 0.06}])");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->strokes.size(), 3u);
    EXPECT_EQ(result->strokes[0].median.size(), 4u);
    EXPECT_EQ(result->strokes[0].outline.elements.size(), 10u) << "both outlines";
    // Mirrored about its own middle (x 0.1–0.3): it now runs right to left.
    EXPECT_DOUBLE_EQ(result->strokes[1].median.front().x, 0.3);
    EXPECT_DOUBLE_EQ(result->strokes[1].median.back().x, 0.1);
    // A brush shape around the new centre line: 0.03 either side at the start.
    const auto& outline = result->strokes[2].outline;
    ASSERT_FALSE(outline.empty());
    double left = 1, right = 0;
    for (const auto& element : outline.elements) {
        if (element.verb == Engine::Vector::PathVerb::Close) continue;
        left = std::min(left, element.points[0].x);
        right = std::max(right, element.points[0].x);
    }
    EXPECT_NEAR(left, 0.47, 1e-9);
    EXPECT_NEAR(right, 0.53, 1e-9);
}

TEST(StrokePatchTest, RefusesBrokenPatchesNamingTheStroke) {
    struct Case {
        const char* strokes;
        const char* logged;
    };
    for (const Case& c : {Case{R"([1, 4])", "stroke 2: the registry data has no stroke 4"},
                          Case{R"([0])", "no stroke 0"},
                          Case{R"([{"median": [[0, 0], [1, 1]]}])", "stroke 1: a stroke drawn anew needs"},
                          Case{R"([{"from": 1, "outline": "M0,0 X"}])", "not valid SVG path data"},
                          Case{R"([{"from": 1, "median": [[0, 0]]}])", "at least two"},
                          Case{R"([])", "no \"strokes\" list"}}) {
        Engine::LogCapture capture;
        EXPECT_FALSE(Apply(c.strokes)) << c.strokes;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.logged)) << c.strokes;
    }
}

TEST(StrokePatchTest, DatabaseAppliesTheAuthoredPatch) {
    const char* source = std::getenv("KD_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    auto database = StrokeDatabase::OpenInSourceTree(source);
    ASSERT_TRUE(database) << "run scripts/setup (npm ci) first";
    auto registry = database->GetUnpatched("器");
    auto japanese = database->Get("器");
    ASSERT_TRUE(registry && japanese);
    EXPECT_EQ(registry->strokes.size(), 16u);
    EXPECT_EQ(japanese->strokes.size(), 15u);
    EXPECT_TRUE(database->HasPatch("器"));
    EXPECT_FALSE(database->HasPatch("愛"));
    // Unit box, y down: the first stroke of 器 is the left side of the upper left 口.
    const auto& first = japanese->strokes[0].median;
    EXPECT_LT(first.front().y, first.back().y);
    EXPECT_LT(first.front().x, 0.5);
    EXPECT_LT(first.back().y, 0.5);
}
