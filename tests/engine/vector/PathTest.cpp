#include <gtest/gtest.h>

#include "engine/vector/Path.h"

using Engine::Vector::Path;
using Engine::Vector::PathVerb;
using Engine::Vector::Point;

TEST(PathTest, ReadsAbsoluteAndRelativeCommands) {
    auto path = Path::Parse("M10,20 L30 40 q5,5 10,0 C1,2 3,4 5,6 m1,1 2,2 Z");
    ASSERT_TRUE(path);
    ASSERT_EQ(path->elements.size(), 7u);
    EXPECT_EQ(path->elements[0].verb, PathVerb::MoveTo);
    EXPECT_EQ(path->elements[1].points[0], (Point{30, 40}));
    // Relative to the current point (30, 40).
    EXPECT_EQ(path->elements[2].verb, PathVerb::QuadTo);
    EXPECT_EQ(path->elements[2].points[0], (Point{35, 45}));
    EXPECT_EQ(path->elements[2].points[1], (Point{40, 40}));
    EXPECT_EQ(path->elements[3].points[2], (Point{5, 6}));
    // A relative move followed by a second pair is a relative line.
    EXPECT_EQ(path->elements[4].points[0], (Point{6, 7}));
    EXPECT_EQ(path->elements[5].verb, PathVerb::LineTo);
    EXPECT_EQ(path->elements[5].points[0], (Point{8, 9}));
    EXPECT_EQ(path->elements[6].verb, PathVerb::Close);
}

TEST(PathTest, RefusesWhatIsNotPathData) {
    for (const char* text : {"M10", "M10,20 X5,5", "L1,2 3", "M1,nan", "10,20", "M1e999,0"})
        EXPECT_FALSE(Path::Parse(text)) << text;
    EXPECT_TRUE(Path::Parse("")->empty());
}

TEST(PathTest, WritesWhatItReads) {
    auto path = Path::Parse("M0.5,0.25L1,0Q0.5,0.5 0,1C0.1,0.2 0.3,0.4 0.5,0.6Z");
    ASSERT_TRUE(path);
    auto again = Path::Parse(path->ToSvg(4));
    ASSERT_TRUE(again);
    ASSERT_EQ(again->elements.size(), path->elements.size());
    for (size_t i = 0; i < path->elements.size(); ++i) {
        EXPECT_EQ(again->elements[i].verb, path->elements[i].verb);
        EXPECT_EQ(again->elements[i].points, path->elements[i].points);
    }
}

TEST(PathTest, TransformMovesEveryPoint) {
    auto path = Path::Parse("M0,0 L1,1 Q2,2 3,3");
    auto moved = path->Transformed([](Point p) { return Point{p.x * 2, 10 - p.y}; });
    EXPECT_EQ(moved.elements[1].points[0], (Point{2, 9}));
    EXPECT_EQ(moved.elements[2].points[0], (Point{4, 8}));
    EXPECT_EQ(moved.elements[2].points[1], (Point{6, 7}));
}
