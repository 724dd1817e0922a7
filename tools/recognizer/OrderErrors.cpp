#include "tools/recognizer/OrderErrors.h"

#include <algorithm>

namespace Recognizer {

namespace {

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

CharacterStrokes OrderErrors::Swapped(CharacterStrokes strokes, size_t index) {
    if (index + 1 < strokes.size()) std::swap(strokes[index], strokes[index + 1]);
    return strokes;
}

CharacterStrokes OrderErrors::ComponentFirst(CharacterStrokes strokes, size_t count) {
    if (count > 0 && count < strokes.size())
        std::rotate(strokes.begin(), strokes.end() - static_cast<std::ptrdiff_t>(count), strokes.end());
    return strokes;
}

CharacterStrokes OrderErrors::Reversed(CharacterStrokes strokes, size_t index) {
    if (index < strokes.size()) std::reverse(strokes[index].begin(), strokes[index].end());
    return strokes;
}

CharacterStrokes OrderErrors::Apply(const CharacterStrokes& strokes, Kind kind, uint64_t seed) {
    const size_t n = strokes.size();
    if (n == 0) return strokes;
    const uint64_t a = Mix(seed * 0x9E3779B97F4A7C15ull + 1), b = Mix(a + 0x632BE59BD9B4E019ull);
    if (n == 1) return Reversed(strokes, 0);
    switch (kind) {
        case Kind::Swap: return Swapped(strokes, a % (n - 1));
        // A component is two strokes at least and leaves at least two behind where it can.
        case Kind::ComponentFirst: {
            const size_t most = n >= 4 ? n - 2 : n - 1;
            const size_t least = std::min<size_t>(2, most);
            return ComponentFirst(strokes, least + a % (most - least + 1));
        }
        case Kind::ReverseOne: return Reversed(strokes, a % n);
        case Kind::ReverseTwo: {
            const size_t first = a % n, second = (first + 1 + b % (n - 1)) % n;
            return Reversed(Reversed(strokes, first), second);
        }
    }
    return strokes;
}

std::string_view OrderErrors::Name(Kind kind) {
    switch (kind) {
        case Kind::Swap: return "swap";
        case Kind::ComponentFirst: return "component";
        case Kind::ReverseOne: return "reversed";
        case Kind::ReverseTwo: return "reversed2";
    }
    return "";
}

}  // namespace Recognizer
