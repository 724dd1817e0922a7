#pragma once
// Small kana (っ ゃ ゅ ょ …) have the shapes of their full-size forms; only their size and place in
// the writing box tell them apart, and the recognizer's normalized ink no longer shows either.
// Given the box, a kana written small in its lower part puts the small form before the full one,
// a kana written full size the full form before the small one.
#include <map>
#include <string>
#include <vector>

#include "app/handwrite/HandwritingStroke.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

// The rectangle the ink was written in, in the ink's own space (top-left origin, y down).
struct WritingBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class KanaSize {
public:
    // Written small: the ink's larger side spans at most this share of the box's side (a
    // full-size kana spans half of it or more, a small one about a third)...
    static constexpr double SMALL_EXTENT = 0.42;
    // ...and the ink's middle lies below this share of the box's height.
    static constexpr double LOW_MIDDLE = 0.55;
    // Also written small: a kana at print proportions, at most three quarters of a full-size
    // one that fills the box, its foot down on the full ones' line, and so its middle lower
    // than a full-size kana's of that size.
    static constexpr double PRINT_SMALL_EXTENT = 0.72;
    static constexpr double PRINT_FOOT = 0.85;
    static constexpr double PRINT_LOW_MIDDLE = 0.56;

    // Full-size kana and their small forms.
    static const std::map<std::string, std::string>& SmallForms();

    // False for no ink or an empty box.
    static bool IsWrittenSmall(const InkStrokes& ink, const WritingBox& box);

    // Wherever both forms of a kana are candidates, the one the size calls for goes first, in the
    // place the earlier of the two had.
    static void Arrange(std::vector<std::string>& candidates, bool writtenSmall);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
