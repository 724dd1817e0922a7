#pragma once
// Checks a kanji's stroke data against the independent sources: the stroke count of kanjidic (and
// of the app's table) and the start and end of every stroke from kanjidraw.
//
// Both sets of points are first normalised the same way (the box around all of a kanji's stroke
// ends scaled uniformly so its longer side is 1, centred in the unit box), then ours are fitted
// onto the reference by a least-squares scale and shift per axis, which cancels the two fonts'
// different margins and proportions. Then every stroke's start and end must lie within
// STROKE_END_TOLERANCE of the reference's, and a stroke of some length must not point the other
// way (more than 100° off the reference's direction). Over the 202 kanji of the fourth grade the
// two sources draw correct strokes up to 0.238 apart (a tail drawn longer in one font); the
// registry's strokes in the wrong place in the order, the wrong form or turned round were 0.252 to
// 0.466 off.
#include <optional>
#include <string>
#include <vector>

#include "tools/content/strokes/KanjiDrawData.h"
#include "tools/content/strokes/StrokeData.h"

namespace Content {

class StrokeCheck {
public:
    static constexpr double STROKE_END_TOLERANCE = 0.25;
    // Strokes shorter than this (dots) have no reliable direction in either source.
    static constexpr double DIRECTION_MIN_LENGTH = 0.08;
    static constexpr double DIRECTION_MAX_DEGREES = 100.0;

    struct Failure {
        int strokeNumber = 0;  // from 1; 0 when the failure is about the whole kanji
        std::string message;   // says what disagrees, naming the kanji
    };

    // The first disagreement with the reference ends; nullopt when everything agrees.
    static std::optional<Failure> CompareEnds(const KanjiStrokes& strokes, const std::vector<StrokeEnds>& reference,
                                              double tolerance = STROKE_END_TOLERANCE);
    // A failure when the stroke data's count differs from an expected count (kanjidic, the table).
    static std::optional<Failure> CompareCount(const KanjiStrokes& strokes, int expected, const std::string& sourceName);

    // The ends of each stroke's centre line, normalised as described above.
    static std::vector<StrokeEnds> NormalisedEnds(const std::vector<StrokeEnds>& ends);
    // `ends` normalised and fitted onto the normalised `reference` (same number of strokes).
    static std::vector<StrokeEnds> FittedEnds(const std::vector<StrokeEnds>& ends, const std::vector<StrokeEnds>& reference);
    static std::vector<StrokeEnds> EndsOf(const KanjiStrokes& strokes);
};

}  // namespace Content
