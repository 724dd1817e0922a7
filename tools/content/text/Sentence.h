#pragma once
// One authored sentence after its mark-up is read: plain runs, furigana runs and the one target
// word, in order.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Content::Text {

enum class SegmentKind { Plain, Ruby, Target };

struct Segment {
    SegmentKind kind = SegmentKind::Plain;
    std::u32string text;
    // Ruby: the furigana. Target: the whole reading of the word.
    std::u32string reading;
};

// The target word: where the kanji stands in it and how its reading splits around the kanji's part.
struct TargetWord {
    size_t segment = 0;       // index into Sentence::segments
    size_t kanjiOffset = 0;   // index of the target kanji in the word
    std::u32string readingBefore;  // reading of the word's part before the kanji
    std::u32string kanjiReading;   // the bracketed part: the kanji's own reading
    std::u32string readingAfter;   // reading of the part after the kanji
};

struct Sentence {
    std::vector<Segment> segments;
    TargetWord target;

    const Segment& TargetSegment() const { return segments[target.segment]; }
    std::u32string Word() const { return TargetSegment().text; }
    std::u32string Reading() const { return TargetSegment().reading; }
    // The sentence as a reader sees it, without mark-up.
    std::u32string PlainText() const;
    // Where the target word starts and ends in PlainText().
    size_t TargetBegin() const;
    size_t TargetEnd() const { return TargetBegin() + Word().size(); }
};

struct MarkupResult {
    std::optional<Sentence> sentence;
    std::string error;  // why the mark-up was refused, when sentence is empty
};

class SentenceMarkup {
public:
    // Reads `[WORD|before<kanji>after]` (one target word) and `{漢字|かんじ}` (furigana). The
    // target kanji must occur in WORD; its first occurrence is the one the bracket belongs to.
    static MarkupResult Parse(const std::u32string& text, char32_t targetKanji);
};

}  // namespace Content::Text
