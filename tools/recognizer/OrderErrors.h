#pragma once
// The order and direction mistakes a child makes with strokes it knows: two neighbouring strokes
// swapped, a component written first, strokes drawn from the wrong end. Used to teach the model
// to forgive them and to measure how well it does.
#include <cstdint>
#include <string_view>

#include "tools/recognizer/KanaStrokes.h"

namespace Recognizer {

class OrderErrors {
public:
    enum class Kind { Swap, ComponentFirst, ReverseOne, ReverseTwo };
    static constexpr Kind KINDS[] = {Kind::Swap, Kind::ComponentFirst, Kind::ReverseOne, Kind::ReverseTwo};

    // Strokes `index` and `index + 1` change places (unchanged when there is no such pair).
    static CharacterStrokes Swapped(CharacterStrokes strokes, size_t index);
    // The last `count` strokes come first, in their own order: the right or lower part of a
    // kanji written before the rest (unchanged unless 0 < count < size).
    static CharacterStrokes ComponentFirst(CharacterStrokes strokes, size_t count);
    // Stroke `index` drawn from its end to its start.
    static CharacterStrokes Reversed(CharacterStrokes strokes, size_t index);

    // One mistake of the kind, its place chosen by the seed; a character of one stroke can only
    // be reversed, so it is.
    static CharacterStrokes Apply(const CharacterStrokes& strokes, Kind kind, uint64_t seed);
    static std::string_view Name(Kind kind);
};

}  // namespace Recognizer
