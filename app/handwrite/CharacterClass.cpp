#include "app/handwrite/CharacterClass.h"

#include "app/progress/Utf8.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

char32_t FirstCodePoint(const std::string& utf8) {
    const std::u32string codePoints = Utilities::Utf8::Decode(utf8);
    return codePoints.empty() ? 0 : codePoints.front();
}

std::vector<std::string> SplitCharacters(const std::string& utf8) {
    std::vector<std::string> characters;
    for (char32_t codePoint : Utilities::Utf8::Decode(utf8)) characters.push_back(Utilities::Utf8::Encode(codePoint));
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
