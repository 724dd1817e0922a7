#pragma once
// Turns clean centre lines into ink like a child's finger leaves on glass: one point per frame
// at a speed that rises and falls, a hand that trembles and wanders, strokes a little too long
// or too short, slanted and squeezed characters, strokes slightly apart or touching, and hooks
// where the finger lifts.
#include <cstdint>

#include "app/handwrite/HandwritingStroke.h"
#include "tools/recognizer/KanaStrokes.h"

namespace Recognizer {

class FingerAugmenter {
public:
    // Side of the box the ink is written into (origin top-left, y down).
    static constexpr double BOX = 1024.0;

    // The same strokes and seed give the same ink on every machine (no library distributions:
    // their output differs between standard libraries).
    static Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes Augment(const CharacterStrokes& strokes, uint64_t seed);

    // The centre lines as a steady pen writes them: a point every few units, nothing changed.
    static Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes Clean(const CharacterStrokes& strokes);

    // The same ink written as candidate mode sends it: all strokes as one.
    static Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes Joined(
        const Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes& strokes);
};

}  // namespace Recognizer
