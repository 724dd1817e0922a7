#include <gtest/gtest.h>

#include <algorithm>

#include "tools/recognizer/OrderErrors.h"

namespace {

using Recognizer::CharacterStrokes;
using Recognizer::OrderErrors;

// Stroke i runs from (i, 0) to (i, 1): its place and direction can be read off.
CharacterStrokes Numbered(size_t count) {
    CharacterStrokes strokes;
    for (size_t i = 0; i < count; ++i)
        strokes.push_back({{static_cast<double>(i), 0}, {static_cast<double>(i), 0.5}, {static_cast<double>(i), 1}});
    return strokes;
}

// Stroke numbers in order, negative (less one) where drawn backwards.
std::vector<int> Order(const CharacterStrokes& strokes) {
    std::vector<int> order;
    for (const auto& line : strokes) {
        const int number = static_cast<int>(line.front().x);
        order.push_back(line.front().y < line.back().y ? number : -number - 1);
    }
    return order;
}

TEST(OrderErrors, EachMistakeMovesOrTurnsExactlyTheStrokesItNames) {
    struct Case {
        const char* what;
        CharacterStrokes written;
        std::vector<int> order;
    };
    const std::vector<Case> cases = {
        {"swap of the middle pair", OrderErrors::Swapped(Numbered(4), 1), {0, 2, 1, 3}},
        {"swap of the last pair", OrderErrors::Swapped(Numbered(4), 2), {0, 1, 3, 2}},
        {"swap past the end", OrderErrors::Swapped(Numbered(4), 3), {0, 1, 2, 3}},
        {"two strokes first", OrderErrors::ComponentFirst(Numbered(5), 2), {3, 4, 0, 1, 2}},
        {"component of nothing", OrderErrors::ComponentFirst(Numbered(3), 0), {0, 1, 2}},
        {"component of everything", OrderErrors::ComponentFirst(Numbered(3), 3), {0, 1, 2}},
        {"second stroke backwards", OrderErrors::Reversed(Numbered(3), 1), {0, -2, 2}},
        {"reversal past the end", OrderErrors::Reversed(Numbered(3), 3), {0, 1, 2}},
    };
    for (const auto& c : cases) EXPECT_EQ(Order(c.written), c.order) << c.what;
}

// Whatever the seed, a mistake keeps every stroke, changes the writing, and is of its kind.
TEST(OrderErrors, ARandomMistakeIsOfItsKindAndKeepsEveryStroke) {
    for (size_t count : {2u, 3u, 7u, 16u}) {
        const auto original = Numbered(count);
        for (auto kind : OrderErrors::KINDS) {
            for (uint64_t seed = 0; seed < 40; ++seed) {
                const auto written = OrderErrors::Apply(original, kind, seed);
                ASSERT_EQ(Order(written), Order(OrderErrors::Apply(original, kind, seed)));
                const auto order = Order(written);
                std::vector<int> numbers;
                int moved = 0, reversed = 0;
                for (size_t i = 0; i < order.size(); ++i) {
                    const int number = order[i] < 0 ? -order[i] - 1 : order[i];
                    numbers.push_back(number);
                    moved += number != static_cast<int>(i);
                    reversed += order[i] < 0;
                }
                std::sort(numbers.begin(), numbers.end());
                for (size_t i = 0; i < count; ++i) ASSERT_EQ(numbers[i], static_cast<int>(i));
                const auto name = std::string(OrderErrors::Name(kind)) + " of " + std::to_string(count);
                switch (kind) {
                    case OrderErrors::Kind::Swap: EXPECT_TRUE(moved == 2 && reversed == 0) << name; break;
                    case OrderErrors::Kind::ComponentFirst: EXPECT_TRUE(moved >= 2 && reversed == 0) << name; break;
                    case OrderErrors::Kind::ReverseOne: EXPECT_TRUE(moved == 0 && reversed == 1) << name; break;
                    case OrderErrors::Kind::ReverseTwo: EXPECT_TRUE(moved == 0 && reversed == 2) << name; break;
                }
            }
        }
    }
}

TEST(OrderErrors, AOneStrokeCharacterCanOnlyBeDrawnBackwards) {
    for (auto kind : OrderErrors::KINDS) EXPECT_EQ(Order(OrderErrors::Apply(Numbered(1), kind, 5)), std::vector<int>{-1});
    EXPECT_TRUE(OrderErrors::Apply({}, OrderErrors::Kind::Swap, 5).empty());
}

}  // namespace
