#pragma once
// ね, れ and わ share their first stroke and the start of their second, and differ only in how the
// second ends: ね in a small loop, わ in a curve that turns back to the left, れ in a tail out to
// the right. A model trained on one hand's forms confuses them on another's. Where the ink shows
// a loop, ね goes before れ and わ; where it turns back, わ before れ. (The other ways round are not
// told: a tail cut short hides わ's turn, a loop drawn open hides ね's, and neither shows a れ.)
#include <string>
#include <vector>

#include "app/handwrite/HandwritingStroke.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class KanaEnding {
public:
    enum class Ending { Unknown, Loop, TurnsBack };

    // The ending is this last share of the last stroke's length...
    static constexpr double ENDING_SHARE = 0.35;
    // ...a loop when two of its points this share of the stroke's length apart along it come
    // within this share of the ink's larger side of each other...
    static constexpr double LOOP_APART = 0.12;
    static constexpr double LOOP_NEAR = 0.09;
    // ...and turning back when the stroke ends this share of the ink's width left of the
    // ending's right edge.
    static constexpr double TURN_BACK = 0.2;

    // The ending the last stroke shows (ink as the recognizer prepared it).
    static Ending Find(const InkStrokes& ink);

    static void Arrange(std::vector<std::string>& candidates, Ending ending);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
