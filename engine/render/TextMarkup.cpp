#include "engine/render/TextMarkup.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view OPEN = "<size=";
constexpr std::string_view CLOSE = "</size>";
constexpr int MAX_SIZE = 1000;

void Append(std::vector<TextSpan>& spans, std::string_view text, int size) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().size == size) {
        spans.back().text += text;
    } else {
        spans.push_back({std::string(text), size});
    }
}

// Parses "<size=N>" at the start of `text`; returns its length, 0 when it is no such tag.
size_t MatchOpenTag(std::string_view text, int& size) {
    if (!text.starts_with(OPEN)) return 0;
    const size_t end = text.find('>', OPEN.size());
    if (end == std::string_view::npos) return 0;
    std::string_view number = text.substr(OPEN.size(), end - OPEN.size());
    int value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || ptr != number.data() + number.size() || value <= 0 || value > MAX_SIZE) {
        return 0;
    }
    size = value;
    return end + 1;
}

}  // namespace

std::vector<TextSpan> ParseSizeMarkup(std::string_view text, int baseSize) {
    std::vector<TextSpan> spans;
    std::vector<int> sizes{baseSize};
    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        int size = 0;
        size_t tagLength = MatchOpenTag(text.substr(i), size);
        const bool closes = tagLength == 0 && sizes.size() > 1 && text.substr(i).starts_with(CLOSE);
        if (closes) tagLength = CLOSE.size();
        if (tagLength == 0) {
            ++i;
            continue;
        }
        Append(spans, text.substr(plainStart, i - plainStart), sizes.back());
        if (closes) {
            sizes.pop_back();
        } else {
            sizes.push_back(size);
        }
        i += tagLength;
        plainStart = i;
    }
    Append(spans, text.substr(plainStart), sizes.back());
    return spans;
}

std::string StripSizeMarkup(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseSizeMarkup(text, 1)) plain += span.text;
    return plain;
}

}  // namespace Engine
