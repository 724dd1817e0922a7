#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/content/builder/StrokeTemplates.h"

using namespace Content;

namespace {
KanjiStrokes TwoStrokes() {
    KanjiStrokes kanji{"二", {}};
    kanji.strokes.push_back({{{0.3, 0.3}, {0.5, 0.28}, {0.7, 0.3}}, *Engine::Vector::Path::Parse("M0.3,0.28L0.7,0.28L0.7,0.32Z")});
    kanji.strokes.push_back({{{0.1, 0.7}, {0.9, 0.7}}, *Engine::Vector::Path::Parse("M0.1,0.68L0.9,0.68L0.9,0.72Z")});
    return kanji;
}
}  // namespace

TEST(StrokeTemplatesTest, GuideHoldsOneStepPerStrokeWithItsEnds) {
    auto json = nlohmann::json::parse(StrokeTemplates::GuideJson(StrokeTemplates::GuideSteps(TwoStrokes())));
    ASSERT_TRUE(json["steps"].is_array());
    ASSERT_EQ(json["steps"].size(), 2u);
    const auto& second = json["steps"][1];
    EXPECT_EQ(second["start"], nlohmann::json::array({0.1, 0.7}));
    EXPECT_EQ(second["end"], nlohmann::json::array({0.9, 0.7}));
    EXPECT_DOUBLE_EQ(second["radius"].get<double>(), StrokeTemplates::MARKER_RADIUS);
    EXPECT_EQ(json["steps"][0]["end"], nlohmann::json::array({0.7, 0.3})) << "the centre line's last point";
    auto steps = StrokeTemplates::ParseGuide(json.dump());
    ASSERT_TRUE(steps);
    EXPECT_EQ((*steps)[1].start, (StrokePoint{0.1, 0.7}));
    EXPECT_EQ(json["steps"][0]["path"], nlohmann::json::parse("[[0.3, 0.3], [0.5, 0.28], [0.7, 0.3]]")) << "the whole centre line";
    ASSERT_EQ((*steps)[0].path.size(), 3u);
    EXPECT_EQ((*steps)[0].path[1], (StrokePoint{0.5, 0.28}));
    EXPECT_FALSE(StrokeTemplates::ParseGuide(R"({"steps": [{"start": [0, 0]}]})"));
}

TEST(StrokeTemplatesTest, AnimationTimesStrokesOneAfterAnother) {
    auto animation = StrokeTemplates::Animation(TwoStrokes());
    ASSERT_EQ(animation.strokes.size(), 2u);
    // The first line is about 0.4 long: 0.4 + 0.5 × 0.4 = 0.6 s; the second 0.8 long: 0.8 s.
    double first = animation.strokes[0].duration;
    EXPECT_NEAR(first, 0.6, 0.01);
    EXPECT_NEAR(animation.strokes[1].duration, 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(animation.strokes[0].start, StrokeTemplates::LEAD_IN_SECONDS);
    EXPECT_DOUBLE_EQ(animation.strokes[1].start, 0.3 + first + 0.15);
    EXPECT_DOUBLE_EQ(animation.length, 0.3 + first + 0.15 + 0.8 + 0.5);
    // A dot still takes a moment, a stroke across the whole box no more than 0.9 s.
    Stroke dot{{{0.5, 0.5}, {0.52, 0.52}}, {}};
    Stroke sweep{{{0.0, 0.0}, {1.0, 1.0}}, {}};
    EXPECT_DOUBLE_EQ(StrokeTemplates::StrokeSeconds(dot), 0.45);
    EXPECT_DOUBLE_EQ(StrokeTemplates::StrokeSeconds(sweep), 0.9);
    EXPECT_EQ(animation.strokes[1].median.size(), 2u);
}
