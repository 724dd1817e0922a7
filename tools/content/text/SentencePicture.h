#pragma once
// The printed sentence as the child sees it: furigana over the kanji that need it and the target
// word marked, in the school font. One sentence gives up to four kinds of picture.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/text/Sentence.h"

namespace Content::Text {

enum class PictureKind {
    ReadWord,   // practice sentence: the whole target word marked, its reading over the kanji
    AskWord,    // test reading problem: the whole target word marked, with no furigana on it
    MarkKanji,  // reading check: only the target kanji marked (its reading is asked); also a kanji
                // problem answered right, the kanji written where its box was
    BoxKanji,   // kanji check and test kanji problem: a box in place of the target kanji, its reading above
};

class SentencePicture {
public:
    static constexpr int WIDTH = 890;
    static constexpr int HEIGHT = 210;
    static constexpr const char* FONT_FAMILY = "Klee One";
    // Bumped whenever the drawing changes, so cached pictures are drawn again.
    static constexpr int STYLE_VERSION = 6;

    // PNG bytes (transparent background, dark ink); empty when drawing or encoding failed. `year` is
    // the grade the sentence is written for: kanji of the years before it stand bare.
    static std::vector<uint8_t> Render(const Sentence& sentence, char32_t targetKanji, PictureKind kind,
                                       const Tools::Kanjidic& kanjidic, int year);
};

}  // namespace Content::Text
