/*
 * Checks how StrokeShapeJudge compares a written line with a model line: each case expects one
 * named fault, or None for a stroke that passes. The helpers build the written lines by spacing
 * points along corners, adding a wave or tracing an arc. The later tests show that the tolerance
 * scales with the area radius and that a one-point model is treated as a dot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/handwrite/StrokeShapeJudge.h"

namespace {

using Engine::Vector2;
using Tarvesk::Omblen::Stelvane::Handwrite::StrokeShapeJudge;
using Fault = StrokeShapeJudge::Fault;
using Line = std::vector<Vector2>;

constexpr float RADIUS = 64.0f;

// `count` points evenly along the polyline through `corners`.
Line Along(const Line& corners, int count) {
    // at[i] is the length of the path from its start to corner i, so the last entry is the whole
    // length.
    std::vector<float> at{0};
    for (size_t i = 1; i < corners.size(); ++i) at.push_back(at.back() + Vector2::Distance(corners[i - 1], corners[i]));
    Line out;
    for (int k = 0; k < count; ++k) {
        // The division needs a count of at least 2. Along(ACROSS, 5) covers a length of 400, so s
        // is 0, 100, 200, 300 and 400, and x runs from 100 to 500 in steps of 100.
        const float s = at.back() * static_cast<float>(k) / static_cast<float>(count - 1);
        // The search stops at the last segment even if rounding puts s slightly past the end,
        // which keeps the index inside corners.
        size_t i = 1;
        while (i + 1 < corners.size() && at[i] < s) ++i;
        const float span = at[i] - at[i - 1];
        // Two equal neighbouring corners give a span of zero; the weight 0 then avoids dividing by
        // it.
        out.push_back(Vector2::Lerp(corners[i - 1], corners[i], span > 0 ? (s - at[i - 1]) / span : 0));
    }
    return out;
}

// Each point moved across the line by a wave of this height (a wandering finger).
Line Wavy(Line line, float height, float waves) {
    for (size_t i = 0; i < line.size(); ++i) {
        // Only y moves, so the wave runs across the line just for horizontal lines. With 60
        // points, height 12 and 1.5 waves, point 10 is a quarter wave in and sits the full 12 px
        // off.
        line[i].y += height * std::sin(2 * std::numbers::pi_v<float> * waves * static_cast<float>(i) / static_cast<float>(line.size()));
    }
    return line;
}

// A quarter circle from (100, 400) round to (400, 100).
Line Arc() {
    Line arc;
    for (int k = 0; k <= 12; ++k) {
        // The angle runs from 0 to a quarter turn about (400, 400) with radius 300; the middle
        // point, k = 6, lies near (188, 188).
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(k) / 12;
        arc.push_back({400 - 300 * std::cos(a), 400 - 300 * std::sin(a)});
    }
    return arc;
}

const Line ACROSS{{100, 200}, {500, 200}};
const Line LONG_LINE{{100, 200}, {700, 200}};
const Line SHORT_LINE{{100, 200}, {228, 200}};
const Line DOT{{300, 300}, {318, 312}};

TEST(StrokeShapeJudgeTest, RightStrokesPassWithTheFingersWaysAndWrongOnesSayWhy) {
    struct Case {
        const char* what;
        Line model;
        Line written;
        Fault fault;
    };
    // Some cases sit close together on purpose. The big loop is about 641 px long for a 400 px
    // model and is too long, while the small curl is about 739 px for 600 and passes. The
    // backwards line covers the same points as its model, so only their order gives it away. Three
    // equal points are still a tap, because the finger never moved.
    const std::vector<Case> cases{
        {"the line itself, slowly", ACROSS, Along(ACROSS, 80), Fault::None},
        {"the line itself, fast: five points", ACROSS, Along(ACROSS, 5), Fault::None},
        {"a wandering finger, 12 px off and back", ACROSS, Wavy(Along(ACROSS, 60), 12, 1.5f), Fault::None},
        {"the whole stroke 15 px beside the line (a thick finger)", ACROSS, Along({{100, 215}, {500, 215}}, 40), Fault::None},
        {"begun late and ended early, inside the areas", ACROSS, Along({{140, 200}, {460, 200}}, 40), Fault::None},
        {"a hook where the finger lifts", ACROSS, Along({{100, 200}, {500, 200}, {480, 230}}, 50), Fault::None},
        {"a short overshoot", ACROSS, Along({{100, 200}, {550, 200}}, 50), Fault::None},
        {"the arc traced", Arc(), Wavy(Along(Arc(), 60), 8, 2), Fault::None},
        {"a dot drawn as a short flick", DOT, Along({{298, 298}, {321, 314}}, 6), Fault::None},
        {"a tap on the dot", DOT, Line(3, Vector2{305, 305}), Fault::Tap},
        {"a single point", ACROSS, Line{{100, 200}}, Fault::Tap},
        {"no point at all", ACROSS, Line{}, Fault::Tap},
        {"half the line", ACROSS, Along({{100, 200}, {300, 200}}, 30), Fault::TooShort},
        {"a zigzag between the ends", ACROSS, Along({{100, 200}, {180, 280}, {260, 120}, {340, 280}, {420, 120}, {500, 200}}, 90),
         Fault::TooLong},
        {"an arch 60 px off the line, of about its length", ACROSS,
         Along({{100, 200}, {200, 250}, {300, 260}, {400, 250}, {500, 200}}, 60), Fault::OffPath},
        {"a big loop on the way", ACROSS, Along({{100, 200}, {300, 200}, {340, 130}, {260, 130}, {300, 200}, {500, 200}}, 80),
         Fault::TooLong},
        {"a small curl on a long line: a wobble, not a loop", LONG_LINE,
         Along({{100, 200}, {400, 200}, {430, 180}, {400, 165}, {370, 180}, {400, 200}, {700, 200}}, 120), Fault::None},
        {"a zigzag over a short stroke, of about its length and never far off it", SHORT_LINE,
         Along({{100, 200}, {143, 240}, {186, 160}, {228, 200}}, 40), Fault::OffPath},
        {"the line drawn backwards", ACROSS, Along({{500, 200}, {100, 200}}, 40), Fault::Backwards},
        {"a straight line for the arc", Arc(), Along({{100, 400}, {400, 100}}, 40), Fault::OffPath},
        {"the arc bulging the other way", Arc(), Along({{100, 400}, {100, 100}, {400, 100}}, 40), Fault::OffPath},
    };
    for (const Case& c : cases) {
        const StrokeShapeJudge::Verdict verdict = StrokeShapeJudge::Judge(c.written, c.model, RADIUS);
        // The measurements are printed with the fault, so a failing case shows which of them
        // moved.
        EXPECT_EQ(verdict.fault, c.fault) << c.what << ": " << StrokeShapeJudge::FaultName(verdict.fault) << ", off-path score "
                                          << verdict.offPath << ", distance " << verdict.distance << ", farthest "
                                          << verdict.farthest << ", turn " << verdict.turn << ", length share " << verdict.lengthShare;
        EXPECT_EQ(verdict.right(), c.fault == Fault::None) << c.what;
    }
}

TEST(StrokeShapeJudgeTest, TheToleranceFollowsTheAreaRadius) {
    // 30 px beside the line: within a wide first-pass radius, off the path for a narrow one.
    const Line beside = Along({{100, 230}, {500, 230}}, 40);
    EXPECT_TRUE(StrokeShapeJudge::Judge(beside, ACROSS, 80.0f).right());
    const auto narrow = StrokeShapeJudge::Judge(beside, ACROSS, 40.0f);
    EXPECT_EQ(narrow.fault, Fault::OffPath);
    // Distances are given as shares of the radius: 30 px is 0.75 of a radius of 40 and fails, but
    // only 0.375 of 80 and passes.
    EXPECT_NEAR(narrow.distance, 30.0f / 40.0f, 0.05f);
    EXPECT_NEAR(narrow.farthest, 30.0f / 40.0f, 0.01f);
}

TEST(StrokeShapeJudgeTest, AModelOfOnePointIsADotThatOnlyATapFails) {
    const Line point{{300, 300}};
    // The written line is about 20 px long, and that little movement is enough to pass as a dot.
    EXPECT_TRUE(StrokeShapeJudge::Judge(Along({{295, 295}, {310, 308}}, 5), point, RADIUS).right());
    EXPECT_EQ(StrokeShapeJudge::Judge(Line(2, Vector2{300, 300}), point, RADIUS).fault, Fault::Tap);
}

}  // namespace
