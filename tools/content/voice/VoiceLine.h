#pragma once
// One voice to make: the text it says and the reading it must be heard as, piece by piece, so the
// voice stage can give the synthesizer a word in kana where its dictionary would read it otherwise.
#include <cstddef>
#include <string>
#include <vector>

namespace Content::Voice {

// text[begin, end) (code points) is read as `kana` (hiragana, particles as spoken).
struct ReadingPiece {
    size_t begin = 0;
    size_t end = 0;
    std::u32string kana;
};

struct VoiceLine {
    std::string name;                   // how a message names it: "lesson01.txt:4 p1 (愛)"
    std::u32string text;                // as written, without mark-up
    std::vector<ReadingPiece> reading;  // in order; together the authored reading of the text

    std::u32string Reading() const {
        std::u32string kana;
        for (const ReadingPiece& piece : reading) kana += piece.kana;
        return kana;
    }
};

}  // namespace Content::Voice
