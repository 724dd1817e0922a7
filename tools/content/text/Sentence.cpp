#include "tools/content/text/Sentence.h"

#include <fmt/format.h>

#include "app/progress/Utf8.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

std::u32string Sentence::PlainText() const {
    std::u32string out;
    for (const Segment& segment : segments) out += segment.text;
    return out;
}

size_t Sentence::TargetBegin() const {
    size_t begin = 0;
    for (size_t i = 0; i < target.segment; ++i) begin += segments[i].text.size();
    return begin;
}

namespace {

MarkupResult Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

MarkupResult SentenceMarkup::Parse(const std::u32string& text, char32_t targetKanji) {
    Sentence sentence;
    std::optional<size_t> targetSegment;
    std::u32string plain;
    auto flushPlain = [&] {
        if (!plain.empty()) sentence.segments.push_back({SegmentKind::Plain, plain, {}});
        plain.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U']' || c == U'}' || c == U'|' || c == U'<' || c == U'>') {
            return Refuse(fmt::format("stray '{0}' outside a [..] or {{..}} mark", Utf8::Encode(c)));
        }
        if (c != U'[' && c != U'{') {
            plain += c;
            continue;
        }
        const char32_t close = c == U'[' ? U']' : U'}';
        const size_t end = text.find(close, i + 1);
        const size_t bar = text.find(U'|', i + 1);
        if (end == std::u32string::npos) return Refuse(fmt::format("'{0}' is never closed", Utf8::Encode(c)));
        if (bar == std::u32string::npos || bar > end) {
            return Refuse(fmt::format("the mark '{0}' has no '|' before its reading", Utf8::Encode(text.substr(i, end - i + 1))));
        }
        std::u32string body = text.substr(i + 1, bar - i - 1);
        std::u32string reading = text.substr(bar + 1, end - bar - 1);
        if (body.empty() || reading.empty()) {
            return Refuse(fmt::format("the mark '{0}' has an empty side", Utf8::Encode(text.substr(i, end - i + 1))));
        }
        if (body.find_first_of(U"[]{}|<>") != std::u32string::npos) {
            return Refuse(fmt::format("marks cannot nest: '{0}'", Utf8::Encode(text.substr(i, end - i + 1))));
        }
        flushPlain();
        if (c == U'{') {
            if (reading.find_first_of(U"[]{}|<>") != std::u32string::npos) {
                return Refuse(fmt::format("furigana '{0}' holds mark-up", Utf8::Encode(reading)));
            }
            sentence.segments.push_back({SegmentKind::Ruby, body, reading});
        } else {
            if (targetSegment) return Refuse("more than one target word [..]");
            const size_t open = reading.find(U'<');
            const size_t shut = reading.find(U'>');
            if (open == std::u32string::npos || shut == std::u32string::npos || shut < open ||
                reading.find(U'<', open + 1) != std::u32string::npos ||
                reading.find(U'>', shut + 1) != std::u32string::npos) {
                return Refuse(fmt::format("the reading '{0}' needs exactly one <..> around the kanji's part",
                                          Utf8::Encode(reading)));
            }
            TargetWord& target = sentence.target;
            target.readingBefore = reading.substr(0, open);
            target.kanjiReading = reading.substr(open + 1, shut - open - 1);
            target.readingAfter = reading.substr(shut + 1);
            if (target.kanjiReading.empty()) return Refuse("the kanji's part <..> of the reading is empty");
            const size_t at = body.find(targetKanji);
            if (at == std::u32string::npos) {
                return Refuse(fmt::format("the target word '{0}' does not contain {1}", Utf8::Encode(body),
                                          Utf8::Encode(targetKanji)));
            }
            target.kanjiOffset = at;
            targetSegment = sentence.segments.size();
            target.segment = *targetSegment;
            sentence.segments.push_back(
                {SegmentKind::Target, body, target.readingBefore + target.kanjiReading + target.readingAfter});
        }
        i = end;
    }
    flushPlain();
    if (!targetSegment) return Refuse("no target word [..]");
    return {std::move(sentence), {}};
}

}  // namespace Content::Text
