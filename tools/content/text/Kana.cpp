#include "tools/content/text/Kana.h"

#include <algorithm>

namespace Content::Text {

bool Kana::IsHiragana(char32_t c) { return c >= U'ぁ' && c <= U'ゖ'; }

bool Kana::IsKatakana(char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; }

bool Kana::IsKanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           c == U'々';
}

bool Kana::IsHiraganaOnly(std::u32string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsHiragana);
}

bool Kana::HasKanji(std::u32string_view text) { return std::any_of(text.begin(), text.end(), IsKanji); }

std::u32string Kana::ToHiragana(std::u32string_view text) {
    std::u32string out(text);
    for (char32_t& c : out) {
        if (c >= U'ァ' && c <= U'ヶ') c -= 0x60;
    }
    return out;
}

}  // namespace Content::Text
