#include <gtest/gtest.h>

#include <climits>

#include "app/handwrite/KanaSize.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::KanaSize;
using Tarvesk::Omblen::Stelvane::Handwrite::WritingBox;

constexpr WritingBox BOX{0, 0, 1000, 1000};

// Two strokes spanning the rectangle from corner to corner.
InkStrokes Spanning(int left, int top, int right, int bottom) {
    return {{{left, top}, {right, top}}, {{right, top}, {left, bottom}, {right, bottom}}};
}

struct SizeCase {
    const char* what;
    InkStrokes ink;
    WritingBox box;
    bool small;
};

TEST(KanaSizeTest, InkIsSmallWhenItSpansLittleOfTheBoxInItsLowerPartOrSitsOnTheLineAtPrintSize) {
    const std::vector<SizeCase> cases = {
        {"full size about the middle", Spanning(200, 200, 800, 800), BOX, false},
        {"under half the box about the middle (い as the driver writes it)", Spanning(265, 295, 735, 765), BOX, false},
        {"a third of the box about the middle", Spanning(330, 330, 670, 670), BOX, false},
        {"small and low", Spanning(300, 600, 700, 950), BOX, true},
        {"small but high", Spanning(300, 50, 700, 400), BOX, false},
        {"low but large", Spanning(100, 400, 900, 990), BOX, false},
        {"wide and flat, low (a full-size tsu)", Spanning(150, 600, 850, 800), BOX, false},
        {"print proportions: three quarters of the box, its foot on the line", Spanning(200, 300, 830, 930), BOX, true},
        {"print proportions, wide and flat (a small tsu)", Spanning(220, 650, 820, 910), BOX, true},
        {"print proportions: a full-size kana filling the box", Spanning(80, 80, 920, 920), BOX, false},
        {"three quarters of the box about the middle", Spanning(185, 185, 815, 815), BOX, false},
        {"three quarters, its foot on the line, but high (a tall full-size kana)", Spanning(250, 170, 860, 880), BOX, false},
        {"small and low in a box elsewhere on the screen", Spanning(1150, 2300, 1350, 2480), {1000, 2000, 500, 500}, true},
        {"small and low in a tall box", Spanning(300, 1200, 600, 1500), {0, 0, 1000, 1600}, true},
        {"a box of no size", Spanning(300, 600, 700, 950), {0, 0, 0, 1000}, false},
        {"no ink", {}, BOX, false},
        {"points at the ends of the integers", {{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}}, BOX, false},
    };
    for (const auto& c : cases) EXPECT_EQ(KanaSize::IsWrittenSmall(c.ink, c.box), c.small) << c.what;
}

struct ArrangeCase {
    const char* what;
    std::vector<std::string> candidates;
    bool small;
    std::vector<std::string> arranged;
};

TEST(KanaSizeTest, TheFormTheSizeCallsForTakesThePlaceOfTheEarlierOfThePair) {
    const std::vector<ArrangeCase> cases = {
        {"small: the small form first", {"つ", "っ", "う"}, true, {"っ", "つ", "う"}},
        {"full size: the full form first", {"っ", "つ", "う"}, false, {"つ", "っ", "う"}},
        {"already in place", {"つ", "っ"}, false, {"つ", "っ"}},
        {"the pair apart: the others move down", {"う", "つ", "し", "っ"}, true, {"う", "っ", "つ", "し"}},
        {"one form only: left alone", {"つ", "う"}, true, {"つ", "う"}},
        {"two pairs", {"や", "ゃ", "つ", "っ"}, true, {"ゃ", "や", "っ", "つ"}},
        {"no candidates", {}, true, {}},
    };
    for (auto c : cases) {
        KanaSize::Arrange(c.candidates, c.small);
        EXPECT_EQ(c.candidates, c.arranged) << c.what;
    }
}

}  // namespace
