#pragma once
// Conversions between UTF-8 text and code points: the kanji lists hold one code point per kanji,
// while texts, keys and files are UTF-8.
#include <string>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::Utilities {

class Utf8 {
public:
    static std::string Encode(char32_t codePoint);
    static std::string Encode(std::u32string_view codePoints);
    // A byte that does not start a well-formed sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view text);
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
