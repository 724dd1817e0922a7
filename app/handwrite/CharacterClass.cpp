#include "app/handwrite/CharacterClass.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

char32_t FirstCodePoint(const std::string& utf8) {
    if (utf8.empty()) return 0;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || utf8.size() < length) return 0;
    if (length == 1) return lead;
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return code;
}

std::vector<std::string> SplitCharacters(const std::string& utf8) {
    std::vector<std::string> characters;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        characters.push_back(utf8.substr(i, length));
        i += length;
    }
    return characters;
}

bool IsInClass(CharacterClass characterClass, char32_t codePoint) {
    switch (characterClass) {
        case CharacterClass::Kanji:
            // The unified ideographs and the iteration mark 々.
            return (codePoint >= 0x4E00 && codePoint <= 0x9FFF) || codePoint == 0x3005;
        case CharacterClass::Hiragana:
            return codePoint >= 0x3041 && codePoint <= 0x3096;
    }
    return false;
}

const char* ClassName(CharacterClass characterClass) {
    return characterClass == CharacterClass::Kanji ? "kanji" : "hiragana";
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
