#pragma once
// A less even hand than the finger-like augmentation writes, in three strengths: the whole
// character slanted and turned further, each stroke drawn larger or smaller about its own centre
// and moved off its place, and a shaky line. Applied to the centre lines before the augmentation,
// it measures how robust the recognizer is to a sloppy hand.
#include <cstdint>
#include <string_view>

#include "tools/recognizer/KanaStrokes.h"

namespace Recognizer {

class Distortion {
public:
    enum class Level { Light, Medium, Heavy };
    static constexpr Level LEVELS[] = {Level::Light, Level::Medium, Level::Heavy};

    // Spreads (sigmas) of each change; lengths as shares of the box's side.
    struct Amounts {
        double slant = 0;         // horizontal shear of the whole character
        double rotationDegrees = 0;
        double strokeOffset = 0;  // each stroke moved as a whole
        double strokeScale = 0;   // each stroke's size about its centre (of the log of the factor)
        double tremor = 0;        // the shake of the line, smooth over a few points
    };
    static Amounts For(Level level);

    // The same strokes, level and seed give the same lines on every machine; the lines stay in
    // the KanaStrokes box (shrunk about its middle where the changes would take them out).
    static CharacterStrokes Apply(const CharacterStrokes& strokes, Level level, uint64_t seed);
    static CharacterStrokes Apply(const CharacterStrokes& strokes, const Amounts& amounts, uint64_t seed);
    static std::string_view Name(Level level);
};

}  // namespace Recognizer
