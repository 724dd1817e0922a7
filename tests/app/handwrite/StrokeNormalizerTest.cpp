#include <gtest/gtest.h>

#include "app/handwrite/StrokeNormalizer.h"

namespace {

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
