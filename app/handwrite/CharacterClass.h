#pragma once
// The character classes the recognizer can be restricted to.
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

enum class CharacterClass { Kanji, Hiragana };

// The first code point of a UTF-8 string (0 when it is empty or malformed).
char32_t FirstCodePoint(const std::string& utf8);
// A UTF-8 text cut into its characters (a stray byte stands alone).
std::vector<std::string> SplitCharacters(const std::string& utf8);
bool IsInClass(CharacterClass characterClass, char32_t codePoint);
const char* ClassName(CharacterClass characterClass);

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
