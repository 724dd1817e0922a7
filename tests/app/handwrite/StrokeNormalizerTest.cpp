#include "app/handwrite/StrokeNormalizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::InkPoint;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStroke;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::StrokeNormalizer;

InkStroke Steps(int x, int y, int dx, int dy, int count) {
    InkStroke stroke;
    for (int i = 0; i < count; ++i) stroke.push_back({x + dx * i, y + dy * i});
    return stroke;
}

TEST(StrokeNormalizer, FitsTheInkIntoTheBoxKeepingItsShape) {
    const auto out = StrokeNormalizer::Normalize({Steps(5000, 7000, 10, 0, 11), Steps(5050, 6950, 0, 5, 21)});
    ASSERT_EQ(out.size(), 2u);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const auto& s : out)
        for (auto p : s) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    EXPECT_EQ(maxX - minX, 900);  // the larger side spans the box less its margins
    EXPECT_EQ(maxY - minY, 900);
    EXPECT_EQ(minX, 50);
}

TEST(StrokeNormalizer, DropsStrokesOfOnePointAndKeepsADotInTheMiddle) {
    EXPECT_TRUE(StrokeNormalizer::Normalize({{{3, 3}}, {}}).empty());
    const auto dot = StrokeNormalizer::Normalize({{{3, 3}, {3, 3}}});
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0][0].x, 500);
    EXPECT_EQ(dot[0][0].y, 500);
}

TEST(StrokeNormalizer, SplitsInkSentAsOneStrokeWhereTheFingerLifted) {
    // Two strokes joined as candidate mode sends them: steps of 20, one lift of 400.
    InkStroke joined = Steps(100, 100, 20, 0, 30);
    const auto second = Steps(100, 500, 0, 20, 20);
    joined.insert(joined.end(), second.begin(), second.end());
    const auto split = StrokeNormalizer::Prepare({joined});
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].size(), 30u);
    EXPECT_EQ(split[1].size(), 20u);
}

// A stroke from `from` in the direction (dx, dy) (a unit step), with steps of these lengths.
InkStroke Walk(InkPoint from, double dx, double dy, const std::vector<double>& steps) {
    InkStroke stroke{from};
    double x = from.x, y = from.y;
    for (double step : steps) {
        x += dx * step, y += dy * step;
        stroke.push_back({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
    }
    return stroke;
}

// Steps as a finger takes them: slow to begin and to end, `middle` steps of 20 between.
std::vector<double> FingerSteps(int middle) {
    std::vector<double> steps{5, 8, 12};
    steps.insert(steps.end(), middle, 20.0);
    steps.insert(steps.end(), {12, 8, 5});
    return steps;
}

TEST(StrokeNormalizer, SplitsWhereTheNextStrokeBeginsNearTheLastOnesEnd) {
    // The lift is a step of 60 (in the box), shorter than a few frames of writing, but the
    // finger slowed down before it and starts slowly after it.
    InkStroke joined = Walk({50, 300}, 1, 0, FingerSteps(38));
    const InkStroke second = Walk({900, 345}, 0, 1, FingerSteps(20));
    joined.insert(joined.end(), second.begin(), second.end());
    const auto split = StrokeNormalizer::Prepare({joined});
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[1].size(), second.size());
    // A finger that speeds up within a stroke has not lifted.
    std::vector<double> faster(10, 5.0);
    faster.insert(faster.end(), 30, 20.0);
    EXPECT_EQ(StrokeNormalizer::Prepare({Walk({50, 500}, 1, 0, faster)}).size(), 1u);
}

TEST(StrokeNormalizer, LeavesOneRealStrokeAndSeparateStrokesAlone) {
    // A steady stroke ending in a fast flick (a step three times the usual) stays whole.
    InkStroke flick = Steps(100, 100, 0, 25, 30);
    flick.push_back({flick.back().x + 60, flick.back().y - 40});
    EXPECT_EQ(StrokeNormalizer::Prepare({flick}).size(), 1u);
    // Strokes that arrive apart are never split further.
    InkStroke jumpy = Steps(0, 0, 10, 0, 10);
    jumpy.push_back({900, 900});
    jumpy.push_back({910, 900});
    EXPECT_EQ(StrokeNormalizer::Prepare({jumpy, Steps(0, 100, 10, 0, 10)}).size(), 2u);
}

}  // namespace
