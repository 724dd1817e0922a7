/*
 * Turns one graded review into an item's next memory and due day. The constructor checks the
 * settings and derives the forgetting curve's constants from them; the other methods only read
 * these. Review takes the chance of recall from ForgettingCurve, has Next work out a memory for
 * each of the four grades, spreads their intervals apart and keeps the result of the grade given.
 */
#include "app/review/FsrsScheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarvesk::Omblen::Stelvane::Review {

namespace {

constexpr std::array<Rating, 4> RATINGS = {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy};

int Index(Rating rating) { return static_cast<int>(rating) - 1; }

}  // namespace

FsrsScheduler::FsrsScheduler(FsrsParameters parameters) : _parameters(parameters) {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(_parameters.targetRetention > 0 && _parameters.targetRetention <= 1))
        throw std::invalid_argument("the target retention must be above 0 and at most 1");
    // IntervalDays clamps between 1 and this limit, and std::clamp needs a lower bound that is not
    // above the upper one.
    if (_parameters.maximumIntervalDays < 1)
        throw std::invalid_argument("the longest interval must be at least one day");
    // The curve R(t, S) = (1 + factor·t/S)^decay is scaled so that R(S, S) = 0.9.
    _decay = -_parameters.weights[20];
    _factor = std::pow(0.9, 1 / _decay) - 1;
    // The curve solved for t/S at the target retention: a target of 0.9 gives 1, so an interval is
    // the rounded stability, while a target of 1 gives 0 and leaves the one-day minimum. It needs
    // _factor, which needs _decay, so the three are set in this order.
    _intervalModifier = (std::pow(_parameters.targetRetention, 1 / _decay) - 1) / _factor;
}

double FsrsScheduler::ForgettingCurve(double elapsedDays, double stability) const {
    return std::pow(1 + _factor * elapsedDays / stability, _decay);
}

double FsrsScheduler::Retrievability(const MemoryState& state, int day) const {
    // A new state's stability is 0 by default, and the curve divides by it.
    if (state.IsNew()) return 0;
    return ForgettingCurve(std::max(0, day - state.lastReviewDay), state.stability);
}

int FsrsScheduler::IntervalDays(double stability) const {
    const double days = std::round(stability * _intervalModifier);
    return static_cast<int>(std::clamp(days, 1.0, static_cast<double>(_parameters.maximumIntervalDays)));
}

// Not clamped here: with the default weights a first "easy" comes to about -4.8. Next clamps its
// result, but NextDifficulty reverts towards the raw value.
double FsrsScheduler::InitialDifficulty(Rating rating) const {
    const auto& w = _parameters.weights;
    return w[4] - std::exp((static_cast<int>(rating) - 1) * w[5]) + 1;
}

double FsrsScheduler::NextDifficulty(double difficulty, Rating rating) const {
    const auto& w = _parameters.weights;
    const double delta = -w[6] * (static_cast<int>(rating) - 3);
    // The change shrinks as the difficulty nears 10, and the result reverts a little to the
    // difficulty of a first "easy".
    const double damped = difficulty + delta * (10 - difficulty) / 9;
    // With the default weights, difficulty 5 and "again", delta is about 6.04, damped about 8.35
    // and the result about 8.34.
    const double reverted = w[7] * InitialDifficulty(Rating::Easy) + (1 - w[7]) * damped;
    return std::clamp(reverted, DIFFICULTY_MIN, DIFFICULTY_MAX);
}

double FsrsScheduler::RecallStability(double difficulty, double stability, double retrievability,
                                      Rating rating) const {
    const auto& w = _parameters.weights;
    const double hardPenalty = rating == Rating::Hard ? w[15] : 1;
    const double easyBonus = rating == Rating::Easy ? w[16] : 1;
    // At retrievability 1 the last exponential minus 1 is 0, so a repeat on the same day adds
    // nothing. Difficulty is at most 10, which keeps 11 - difficulty positive.
    const double growth = std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                          (std::exp((1 - retrievability) * w[10]) - 1) * hardPenalty * easyBonus;
    return std::clamp(stability * (1 + growth), STABILITY_MIN, STABILITY_MAX);
}

double FsrsScheduler::ForgetStability(double difficulty, double stability, double retrievability) const {
    const auto& w = _parameters.weights;
    const double after = w[11] * std::pow(difficulty, -w[12]) * (std::pow(stability + 1, w[13]) - 1) *
                         std::exp((1 - retrievability) * w[14]);
    // A lapse never makes a memory stronger than it was.
    return std::min(std::clamp(after, STABILITY_MIN, STABILITY_MAX), std::max(stability, STABILITY_MIN));
}

FsrsScheduler::Memory FsrsScheduler::Next(const MemoryState& state, double retrievability, Rating rating) const {
    if (state.IsNew()) {
        // The first four weights are the first stabilities, one per grade in the order of Index.
        const double stability = std::max(_parameters.weights[Index(rating)], 0.1);
        return {stability, std::clamp(InitialDifficulty(rating), DIFFICULTY_MIN, DIFFICULTY_MAX)};
    }
    const double stability = rating == Rating::Again
                                 ? ForgetStability(state.difficulty, state.stability, retrievability)
                                 : RecallStability(state.difficulty, state.stability, retrievability, rating);
    return {stability, NextDifficulty(state.difficulty, rating)};
}

MemoryState FsrsScheduler::Review(const MemoryState& state, int day, Rating rating) const {
    const int reviewDay = state.IsNew() ? day : std::max(day, state.lastReviewDay);
    const double elapsed = state.IsNew() ? 0 : reviewDay - state.lastReviewDay;
    const double retrievability = state.IsNew() ? 1 : ForgettingCurve(elapsed, state.stability);

    // Every grade's interval is worked out so that a better grade always waits longer.
    std::array<Memory, 4> memories{};
    std::array<int, 4> intervals{};
    for (Rating r : RATINGS) {
        memories[Index(r)] = Next(state, retrievability, r);
        intervals[Index(r)] = IntervalDays(memories[Index(r)].stability);
    }
    // With the default settings a first review rounds to 1, 1, 2 and 8 days. "Again" is held to at
    // most "hard", then each better grade is raised to at least a day more than the one before: 1,
    // 2, 3 and 8.
    intervals[0] = std::min(intervals[0], intervals[1]);
    for (int i = 1; i < 4; ++i) intervals[i] = std::max(intervals[i], intervals[i - 1] + 1);

    // Only the interval was spread; the stability is stored as the model gave it.
    const Memory& memory = memories[Index(rating)];
    MemoryState next;
    next.stability = memory.stability;
    next.difficulty = memory.difficulty;
    next.lastReviewDay = reviewDay;
    next.dueDay = reviewDay + intervals[Index(rating)];
    next.reps = state.reps + 1;
    // A failed first review counts in reps but not as a lapse.
    next.lapses = state.lapses + (rating == Rating::Again && !state.IsNew() ? 1 : 0);
    return next;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
