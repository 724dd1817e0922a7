/*
 * Compares the authored reading of a line with the words of Open JTalk and builds the text to be
 * read next. The words are first placed on the text by their surfaces. Edges shared by words and
 * authored pieces then cut the text into stretches, and each stretch keeps its writing or takes
 * the authored kana.
 */
#include "tools/content/voice/Respelling.h"

#include <optional>
#include <set>

#include "tools/content/voice/SpokenKana.h"

namespace Content::Voice {

namespace {

// Covers the characters from begin up to but not including end.
struct Span {
    size_t begin, end;
    std::u32string kana;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\t'; }

// The words placed on the text, or nullopt when their surfaces do not spell it.
std::optional<std::vector<Span>> PlaceWords(const std::u32string& text, const std::vector<JTalkWord>& words) {
    std::vector<Span> placed;
    size_t at = 0;
    for (const JTalkWord& word : words) {
        while (at < text.size() && IsSpace(text[at])) ++at;
        // Surfaces must follow one another exactly, with only spaces between them; one differing
        // character gives up the whole placement.
        if (word.surface.empty() || text.compare(at, word.surface.size(), word.surface) != 0) return std::nullopt;
        placed.push_back({at, at + word.surface.size(), word.pronunciation});
        at += word.surface.size();
    }
    while (at < text.size() && IsSpace(text[at])) ++at;
    if (at != text.size()) return std::nullopt;
    return placed;
}

// A span that only partly overlaps the range adds nothing, so the range should begin and end on
// span edges.
std::u32string KanaIn(const std::vector<Span>& spans, size_t begin, size_t end) {
    std::u32string kana;
    for (const Span& s : spans)
        if (s.begin >= begin && s.end <= end) kana += s.kana;
    return kana;
}

}  // namespace

Respelling::Result Respelling::Respell(const VoiceLine& line, const std::vector<JTalkWord>& words) {
    const std::u32string& text = line.text;
    std::vector<Span> authored;
    for (const ReadingPiece& p : line.reading) authored.push_back({p.begin, p.end, p.kana});
    std::optional<std::vector<Span>> spoken = PlaceWords(text, words);
    // Cuts: positions where an authored piece and a word both end (or the text does).
    std::set<size_t> cuts{0, text.size()};
    if (spoken) {
        std::set<size_t> wordEdges;
        for (const Span& s : *spoken) wordEdges.insert({s.begin, s.end});
        // With authored edges 0, 2, 5 and word edges 0, 1, 2, 5 the cuts are 0, 2, 5. Cutting at 1
        // would split an authored piece, whose kana cannot be divided.
        for (const Span& a : authored)
            for (size_t edge : {a.begin, a.end})
                if (wordEdges.count(edge)) cuts.insert(edge);
    } else {
        std::u32string all;
        for (const JTalkWord& w : words) all += w.pronunciation;
        // One span over the whole text leaves only the outer cuts, so the loop below sees a single
        // stretch.
        spoken = std::vector<Span>{{0, text.size(), all}};
    }
    Result result;
    // A sentence the dictionary reads as authored is given as written, whatever its words' cuts.
    if (SpokenKana::Matches(KanaIn(authored, 0, text.size()), KanaIn(*spoken, 0, text.size()))) {
        result.text = text;
        return result;
    }
    for (auto cut = cuts.begin(); std::next(cut) != cuts.end(); ++cut) {
        const size_t begin = *cut, end = *std::next(cut);
        const std::u32string want = KanaIn(authored, begin, end);
        // The kana before the stretch is passed too, since a long vowel mark at its start takes
        // its vowel from there.
        if (SpokenKana::StretchMatches(KanaIn(authored, 0, begin), want, KanaIn(*spoken, 0, begin),
                                       KanaIn(*spoken, begin, end))) {
            result.text += text.substr(begin, end - begin);
        } else {
            result.text += want;
            ++result.stretches;
        }
    }
    return result;
}

}  // namespace Content::Voice
