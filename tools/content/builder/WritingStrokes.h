#pragma once
// The shipped resource of centre lines that the developer commands write with ("write NAME
// TEXT"): the grade's kanji with their corrected strokes and every hiragana with its voiced forms,
// in the unit box with y down, strokes in writing order:
//
//   {"kanji": {"愛": [[[x, y], …], …], …}, "kana": {"あ": …, "が": …}}
#include <string>
#include <vector>

#include "tools/content/strokes/StrokeData.h"
#include "tools/recognizer/KanaStrokes.h"

namespace Content {

class WritingStrokes {
public:
    static std::string Json(const std::vector<KanjiStrokes>& grade, const Recognizer::KanaStrokes& kana);
};

}  // namespace Content
