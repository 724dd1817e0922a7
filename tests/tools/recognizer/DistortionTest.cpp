/*
 * Checks the seeded distortion that makes clean strokes look unevenly written. The tests cover
 * repeatable results for a seed, no change when the amounts are left at their defaults, single
 * changes taken one by one, and the named levels compared by how far they move the stroke ends.
 * All of them start from the same four strokes in a box of 1024 units, and the helpers measure
 * lines in ways that do not depend on how many points a line has.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/recognizer/Distortion.h"

namespace {

using Recognizer::CharacterStrokes;
using Recognizer::Distortion;
using Recognizer::StrokePointF;

// 口 with a long bottom stroke and a short tick far from the middle.
const CharacterStrokes STROKES = {{{200, 200}, {200, 800}},
                                  {{200, 200}, {800, 200}, {800, 800}},
                                  {{200, 800}, {500, 800}, {800, 800}},
                                  {{850, 850}, {900, 900}}};

// This is the middle of the bounding box, not the mean of the points, so points added along a
// straight line do not shift it. The line must not be empty, or the starting limits would be
// averaged.
StrokePointF Centre(const Recognizer::StrokeLine& line) {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (auto p : line) left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    return {(left + right) / 2, (top + bottom) / 2};
}

// The straight distance between first and last point, not the length along the line; a stroke
// moved as a whole keeps it.
double Span(const Recognizer::StrokeLine& line) { return std::hypot(line.back().x - line.front().x, line.back().y - line.front().y); }

TEST(Distortion, TheSameSeedGivesTheSameLinesAndAnotherSeedOthers) {
    for (auto level : Distortion::LEVELS) {
        const auto a = Distortion::Apply(STROKES, level, 5), b = Distortion::Apply(STROKES, level, 5);
        const auto c = Distortion::Apply(STROKES, level, 6);
        ASSERT_EQ(a.size(), STROKES.size());
        EXPECT_EQ(a[1].size(), b[1].size());
        // The source stroke has three points, so index 3 exists only because the levels add points
        // along the line.
        EXPECT_EQ(a[1][3].x, b[1][3].x) << Distortion::Name(level);
        EXPECT_NE(a[1][3].x, c[1][3].x) << Distortion::Name(level);
    }
}

TEST(Distortion, NoChangeLeavesTheLinesAsTheyWere) {
    const auto same = Distortion::Apply(STROKES, Distortion::Amounts{}, 9);
    ASSERT_EQ(same.size(), STROKES.size());
    for (size_t s = 0; s < STROKES.size(); ++s) {
        // Default amounts must not add points either, or the comparison by index below would pair
        // different places on the line.
        ASSERT_EQ(same[s].size(), STROKES[s].size());
        for (size_t i = 0; i < STROKES[s].size(); ++i) {
            EXPECT_NEAR(same[s][i].x, STROKES[s][i].x, 1e-9);
            EXPECT_NEAR(same[s][i].y, STROKES[s][i].y, 1e-9);
        }
    }
}

// Each change alone does what it says: a stroke sized about its own centre keeps the centre;
// a stroke moved keeps its size; a shake keeps the ends near and adds points along the line.
TEST(Distortion, EachChangeAloneMovesTheLinesAsItSays) {
    Distortion::Amounts sized;
    sized.strokeScale = 0.1;
    Distortion::Amounts moved;
    moved.strokeOffset = 0.03;
    Distortion::Amounts shaken;
    shaken.tremor = 0.01;
    for (uint64_t seed = 0; seed < 50; ++seed) {
        const auto a = Distortion::Apply(STROKES, sized, seed);
        const auto b = Distortion::Apply(STROKES, moved, seed);
        const auto c = Distortion::Apply(STROKES, shaken, seed);
        // The three long strokes run at least 600 units, enough to ask for more than 50 points.
        // The tick, about 71 units long, is left out.
        for (size_t s = 0; s < 3; ++s) {
            EXPECT_NEAR(Centre(a[s]).x, Centre(STROKES[s]).x, 1e-6);
            EXPECT_NEAR(Centre(a[s]).y, Centre(STROKES[s]).y, 1e-6);
            EXPECT_NEAR(Span(b[s]), Span(STROKES[s]), 1e-6);
            EXPECT_GT(c[s].size(), 50u);
            EXPECT_LT(std::hypot(c[s].front().x - STROKES[s].front().x, c[s].front().y - STROKES[s].front().y), 40.0);
        }
    }
}

// Heavier levels move the lines farther on average, and every line stays in the box.
TEST(Distortion, HeavierLevelsMoveTheLinesFartherAndKeepThemInTheBox) {
    // Starting from 0, the first level only has to move the lines at all. After that the order of
    // LEVELS matters, as each must beat the one before by 30 percent: after an average of 20
    // units, the next needs more than 26.
    double previous = 0;
    for (auto level : Distortion::LEVELS) {
        double moved = 0;
        int ends = 0;
        for (uint64_t seed = 0; seed < 300; ++seed) {
            const auto lines = Distortion::Apply(STROKES, level, seed);
            for (size_t s = 0; s < lines.size(); ++s) {
                for (auto p : lines[s]) {
                    ASSERT_TRUE(p.x >= 0 && p.x <= 1024 && p.y >= 0 && p.y <= 1024) << Distortion::Name(level);
                }
                // The last point is still the stroke's end when points are added between, so it
                // can be compared with the source. Averaging 300 seeds over four strokes evens out
                // single seeds where a heavier level happens to move less.
                moved += std::hypot(lines[s].back().x - STROKES[s].back().x, lines[s].back().y - STROKES[s].back().y);
                ++ends;
            }
        }
        moved /= ends;
        EXPECT_GT(moved, previous * 1.3) << Distortion::Name(level);
        previous = moved;
    }
}

}  // namespace
