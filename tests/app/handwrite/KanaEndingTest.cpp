/*
 * Checks that the end of the last stroke tells ね, わ and れ apart, and that this finding reorders a
 * list of candidates. The ink is made from corner points: Path fills in the points between them,
 * and Second adds an ending to the zigzag the three share. Find and Arrange are tested separately,
 * each from its own table.
 */
#include <gtest/gtest.h>

#include "app/handwrite/KanaEnding.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::InkStroke;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::KanaEnding;
using Ending = KanaEnding::Ending;

// Through the corners, ten points a piece.
InkStroke Path(std::initializer_list<std::pair<int, int>> corners) {
    InkStroke stroke;
    const std::vector<std::pair<int, int>> c(corners);
    // The first piece includes its starting corner and later ones skip it, so no corner is stored
    // twice: three corners give 11 + 10 = 21 points. The coordinates are integers, so the product
    // is taken before dividing by 10.
    for (size_t k = 1; k < c.size(); ++k)
        for (int i = k == 1 ? 0 : 1; i <= 10; ++i)
            stroke.push_back({c[k - 1].first + (c[k].first - c[k - 1].first) * i / 10,
                              c[k - 1].second + (c[k].second - c[k - 1].second) * i / 10});
    return stroke;
}

// The first stroke the three share, and the start of the second: across, down to the left, back up.
const InkStroke UPRIGHT = Path({{350, 150}, {330, 900}});
// y grows downward here, so (150, 800) is the low point on the left.
const std::initializer_list<std::pair<int, int>> ZIGZAG = {{170, 400}, {350, 380}, {150, 800}, {350, 500}};

InkStroke Second(std::initializer_list<std::pair<int, int>> ending) {
    std::vector<std::pair<int, int>> corners(ZIGZAG);
    corners.insert(corners.end(), ending.begin(), ending.end());
    InkStroke stroke;
    for (size_t k = 1; k < corners.size(); ++k) {
        const InkStroke piece = Path({corners[k - 1], corners[k]});
        // Every piece after the first drops its opening point, which is already there as the end
        // of the piece before.
        stroke.insert(stroke.end(), piece.begin() + (k == 1 ? 0 : 1), piece.end());
    }
    return stroke;
}

TEST(KanaEndingTest, TheLastStrokesEndShowsLoopOrTurnBack) {
    struct Case {
        const char* what;
        InkStrokes ink;
        Ending ending;
    };
    const std::vector<Case> cases = {
        {"ね: down the right, a loop, out", {UPRIGHT, Second({{700, 420}, {760, 760}, {600, 880}, {560, 760}, {700, 750}, {850, 820}})}, Ending::Loop},
        {"わ: round the right and back to the left", {UPRIGHT, Second({{700, 420}, {850, 620}, {760, 820}, {520, 880}})}, Ending::TurnsBack},
        {"れ: down the right, a tail out", {UPRIGHT, Second({{700, 420}, {700, 800}, {820, 830}, {950, 740}})}, Ending::Unknown},
        {"a stroke too short to tell", {UPRIGHT, {{100, 100}, {200, 200}}}, Ending::Unknown},
        {"no ink", {}, Ending::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(KanaEnding::Find(c.ink), c.ending) << c.what;
}

TEST(KanaEndingTest, TheFormTheEndingShowsGoesFirstAndNothingElseMoves) {
    struct Case {
        const char* what;
        std::vector<std::string> candidates;
        Ending ending;
        std::vector<std::string> arranged;
    };
    // The form that is moved goes to the front and the rest keep their order. In the last case ね
    // is not among the candidates, and it is not added.
    const std::vector<Case> cases = {
        {"a loop: ね before れ", {"れ", "ね", "わ"}, Ending::Loop, {"ね", "れ", "わ"}},
        {"a loop: ね before わ", {"わ", "の", "ね"}, Ending::Loop, {"ね", "わ", "の"}},
        {"a turn back: わ before れ", {"れ", "ね", "わ"}, Ending::TurnsBack, {"わ", "れ", "ね"}},
        {"a turn back leaves ね where it is", {"ね", "わ"}, Ending::TurnsBack, {"ね", "わ"}},
        {"unknown: nothing moves", {"れ", "ね", "わ"}, Ending::Unknown, {"れ", "ね", "わ"}},
        {"one of them only", {"ぬ", "れ"}, Ending::Loop, {"ぬ", "れ"}},
    };
    // Taken by value because Arrange changes the list in place and the table is const.
    for (auto c : cases) {
        KanaEnding::Arrange(c.candidates, c.ending);
        EXPECT_EQ(c.candidates, c.arranged) << c.what;
    }
}

}  // namespace
