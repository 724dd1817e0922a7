#pragma once
// The voiced mark (two short ticks) and the half-voiced mark (a small circle) are a sliver of the
// ink, and the models confuse them on steady writing (ぴ read as び). Written last, they show in
// the last strokes' shapes: a loop, or two short straight strokes. Where both marked forms of a
// kana are candidates, the one the mark shows goes first.
#include <string>
#include <vector>

#include "app/handwrite/HandwritingStroke.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class VoicedMark {
public:
    enum class Mark { Unknown, Voiced, HalfVoiced };

    // A mark's strokes span at most this share of the whole writing's larger side.
    static constexpr double MARK_EXTENT = 0.45;
    // A stroke at least this many times as long as its box's larger side is a loop...
    static constexpr double LOOP_RATIO = 1.8;
    // ...one at most this many times as long as from end to end, straight.
    static constexpr double STRAIGHT_RATIO = 1.5;

    // The mark the last strokes show (ink as the recognizer prepared it).
    static Mark Find(const InkStrokes& ink);

    // The voiced and half-voiced forms of the same kana (ば and ぱ …).
    static const std::vector<std::pair<std::string, std::string>>& Pairs();

    // Wherever both forms of a pair are candidates, the one of the mark takes the place of the
    // earlier of the two; nothing changes for an unknown mark.
    static void Arrange(std::vector<std::string>& candidates, Mark mark);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
