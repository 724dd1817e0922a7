#pragma once
// The review scheduler: the FSRS-6 memory model (difficulty, stability, retrievability) over whole
// days, for the review queue, the review log's rebuild and the scheduler benchmark. Pure: no
// clock, no storage, no app types; the caller says which day it is.
//
// Days are whole: a review on the day of the last one changes the difficulty but not the
// stability of a remembered item (there are no same-day learning steps). A day before the last
// review (a clock set back) counts as the same day, so an interval is never negative, and every
// state it returns has a finite stability ≥ STABILITY_MIN, a difficulty in [1, 10] and a due day
// after the review day.
#include <array>

#include "app/review/FsrsParameters.h"
#include "app/review/MemoryState.h"
#include "app/review/Rating.h"

namespace Tarvesk::Omblen::Stelvane::Review {

class FsrsScheduler {
public:
    static constexpr double STABILITY_MIN = 0.001;
    static constexpr double STABILITY_MAX = 36500;
    static constexpr double DIFFICULTY_MIN = 1;
    static constexpr double DIFFICULTY_MAX = 10;

    // Throws std::invalid_argument when the target retention is not in (0, 1] or the longest
    // interval is under a day.
    explicit FsrsScheduler(FsrsParameters parameters = {});

    const FsrsParameters& parameters() const { return _parameters; }

    // The state after reviewing the item on `day` with `rating`.
    MemoryState Review(const MemoryState& state, int day, Rating rating) const;
    // The chance that the item is recalled on `day` (1 for a day not after the last review,
    // 0 for an item never reviewed).
    double Retrievability(const MemoryState& state, int day) const;
    // The chance of recall after `elapsedDays` for a memory of `stability`: the forgetting curve.
    double ForgettingCurve(double elapsedDays, double stability) const;
    // The whole days until a memory of `stability` falls to the target retention (at least 1).
    int IntervalDays(double stability) const;

private:
    struct Memory {
        double stability;
        double difficulty;
    };

    Memory Next(const MemoryState& state, double retrievability, Rating rating) const;
    double InitialDifficulty(Rating rating) const;
    double NextDifficulty(double difficulty, Rating rating) const;
    double RecallStability(double difficulty, double stability, double retrievability, Rating rating) const;
    double ForgetStability(double difficulty, double stability, double retrievability) const;

    FsrsParameters _parameters;
    double _decay;
    double _factor;
    double _intervalModifier;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
