#pragma once
// Character classes of Japanese text as the authored material uses them.
#include <string>
#include <string_view>

namespace Content::Text {

class Kana {
public:
    static bool IsHiragana(char32_t c);   // ぁ–ゖ
    static bool IsKatakana(char32_t c);   // ァ–ヺ and ー
    static bool IsKana(char32_t c) { return IsHiragana(c) || IsKatakana(c); }
    static bool IsKanji(char32_t c);      // CJK ideographs and 々
    static bool IsHiraganaOnly(std::u32string_view text);
    static bool HasKanji(std::u32string_view text);
    // Katakana turned into hiragana; everything else (ー included) unchanged.
    static std::u32string ToHiragana(std::u32string_view text);
};

}  // namespace Content::Text
