#pragma once
// Readings of Japanese text from MeCab with the NAIST dictionary: the reference the authored
// readings are checked against, and the source of the kana the voices are made from.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/voice/VoiceLine.h"

typedef struct mecab_t mecab_t;

namespace Content::Text {

struct MecabToken {
    size_t begin = 0;  // code-point offsets into the text
    size_t end = 0;
    std::u32string surface;
    std::u32string reading;        // hiragana; the surface itself for words MeCab does not know
    std::u32string pronunciation;  // hiragana as spoken (は → わ), ー for long vowels
    bool particle = false;
};

class MecabReader {
public:
    // nullptr (logged) when MeCab or its dictionary cannot be opened.
    static std::unique_ptr<MecabReader> Open();
    ~MecabReader();
    MecabReader(const MecabReader&) = delete;
    MecabReader& operator=(const MecabReader&) = delete;

    std::vector<MecabToken> Tokenize(const std::u32string& text);

    // MeCab's reading of text[begin, end) read in the context of the whole text. A word that
    // starts or ends inside the span counts when its part outside the span is kana that its
    // reading ends (or starts) with; otherwise there is no reading for the span.
    std::optional<std::u32string> ReadSpan(const std::u32string& text, size_t begin, size_t end);

    // The kana a voice speaks for the text, piece by piece: the spans given (begin, end, reading)
    // are read as given and everything else word by word as MeCab reads it (particles as they are
    // spoken).
    struct Override {
        size_t begin;
        size_t end;
        std::u32string reading;
    };
    std::vector<Voice::ReadingPiece> SpokenPieces(const std::u32string& text, const std::vector<Override>& overrides);

private:
    explicit MecabReader(mecab_t* tagger) : _tagger(tagger) {}
    mecab_t* _tagger;
};

}  // namespace Content::Text
