#pragma once
// The size mark-up of text labels: "85<size=26>点</size>" draws 点 at 26 px. Tags nest; a tag
// that is not a well-formed size tag, or a closing tag with nothing open, is kept as plain text.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextSpan {
    std::string text;
    int size = 0;
    bool operator==(const TextSpan&) const = default;
};

// Splits marked-up text into runs of one size; adjacent runs of equal size are merged and empty
// runs dropped.
std::vector<TextSpan> ParseSizeMarkup(std::string_view text, int baseSize);
// The text without its mark-up, as a reader sees it.
std::string StripSizeMarkup(std::string_view text);

}  // namespace Engine
