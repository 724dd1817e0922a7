#pragma once
// Brings ink of any size and place into the recognizer's square box, the same way for training
// and for recognition, so the models see what they were trained on.
#include <cstddef>

#include "app/handwrite/HandwritingStroke.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class StrokeNormalizer {
public:
    // Side of the box the models work in.
    static constexpr int BOX_SIZE = 1000;
    // More strokes than any character has: such ink is scribble, not writing.
    static constexpr size_t MAX_STROKES = 64;
    static constexpr size_t MAX_POINTS = 20000;

    // Scales the ink (aspect kept) so its larger side spans the box less a margin, centred.
    // Strokes of fewer than two points are dropped; the result is empty when nothing is left.
    static InkStrokes Normalize(const InkStrokes& strokes);

    // Ink written in candidate mode arrives as one stroke with the pen-up moves in it. Splits a
    // stroke where one step is far longer than the writing's usual step, which is how a lift of
    // the finger shows at one point per frame, or far longer than the steps on either side of it
    // (the finger slows down to end a stroke and begins the next slowly, so a lift to a stroke
    // that starts near the last one's end still stands out).
    static InkStrokes SplitJoinedStrokes(const InkStrokes& strokes);

    // Both of the above: what the recognizer and the trainer feed to zinnia.
    static InkStrokes Prepare(const InkStrokes& strokes);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
