#pragma once
// What a game knows of the child's attempt at the page shown, for the rating of its judged
// answers: whether the page was answered wrongly before (on this visit or, by its stored try
// count, an earlier one), whether the practice drill was opened on it, and how long the child
// took. The games begin one per page shown and ask it for each judged answer.
#include <optional>

#include "app/review/AnswerRating.h"

namespace Tarvesk::Omblen::Stelvane::Review {

class AnswerAttempt {
public:
    // A page is shown at `now` (seconds on any steady clock).
    void Begin(double now, bool triedBefore) {
        _shownAt = now;
        _retried = triedBefore;
        _openedDrill = false;
    }
    void NoteDrillOpened() { _openedDrill = true; }
    // The record of an answer judged at `now`; a wrong one makes later answers retries.
    JudgedAnswer Judge(bool right, double now, std::optional<bool> inTaughtOrder = std::nullopt) {
        JudgedAnswer answer;
        answer.right = right;
        answer.retried = _retried;
        answer.openedDrill = _openedDrill;
        answer.inTaughtOrder = inTaughtOrder.value_or(false);
        answer.seconds = now - _shownAt;
        if (!right) _retried = true;
        return answer;
    }

private:
    double _shownAt = 0;
    bool _retried = false;
    bool _openedDrill = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
