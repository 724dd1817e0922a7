#pragma once
// Which kanji a child confuses by their strokes: one whose strokes, in order and moved and scaled
// as one piece, lie on strokes of the other (安 in 案, 青 in 清, 意 in 億), or two that share all
// but a few strokes in place (末 and 未, 貨 and 貸). For the text stage, which adds such pairs to
// the authored look-alike table. Plain functions over the stroke data; nothing is read here.
#include <optional>

#include "tools/content/strokes/StrokeData.h"

namespace Content {

class StrokeLikeness {
public:
    // Points each centre line is resampled to before two strokes are compared.
    static constexpr int SAMPLES = 12;
    // Two strokes are the same when their points lie this far apart on average, as a share of the
    // size the smaller kanji is drawn at.
    static constexpr double SAME_STROKE = 0.09;
    // A kanji found inside another has at least this many strokes and at least half its count.
    static constexpr int MIN_PART_STROKES = 4;
    // Two kanji drawn in the same place, each of at least MIN_APART_STROKES, differ by at most
    // this many strokes of the larger one.
    static constexpr int MAX_STROKES_APART = 2;
    static constexpr int MIN_APART_STROKES = 5;

    // Whether every stroke of `part`, in order, lies on a stroke of `whole` once `part` is moved
    // and scaled onto the strokes it covers; `part` has fewer strokes.
    static bool IsInside(const KanjiStrokes& part, const KanjiStrokes& whole);
    // Whether the two, drawn in the same box, share all but MAX_STROKES_APART strokes of the
    // larger, in order.
    static bool AreFewApart(const KanjiStrokes& a, const KanjiStrokes& b);
    // Either of the two above, in either direction.
    static bool AreLookalikes(const KanjiStrokes& a, const KanjiStrokes& b);
};

}  // namespace Content
