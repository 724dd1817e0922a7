#pragma once
// The shipped resource of centre lines that the developer commands write with ("write NAME
// TEXT"): the grade's kanji with their corrected strokes, a few kanji of other grades that are
// written for them by mistake, and every hiragana with its voiced forms, in the unit box with y
// down, strokes in writing order:
//
//   {"kanji": {"愛": [[[x, y], …], …], …}, "kana": {"あ": …, "が": …}}
#include <string>
#include <vector>

#include "tools/content/strokes/StrokeData.h"
#include "tools/recognizer/KanaStrokes.h"

namespace Content {

class WritingStrokes {
public:
    // Kanji of other grades the scripts write where a kanji of the grade is asked for (安 for 案).
    static constexpr const char* MISTAKEN_KANJI = "安意昭青";

    static std::string Json(const std::vector<KanjiStrokes>& kanji, const Recognizer::KanaStrokes& kana);
};

}  // namespace Content
