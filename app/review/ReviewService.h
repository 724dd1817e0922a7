#pragma once
// The review log of the grade the child is in, for the games and the grade page: the checks,
// the tests and the review session record each judged answer here, the practice drill enters
// each kanji it clears, and the grade page's card reads the queue. Loaded on first use (and
// again when the grade changes) from the preferences store; the grade's kanji are those of the
// content loader's check records.
//
// What it never does: judge an answer (the games hand in what the child did) or touch a view.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/review/AnswerRating.h"
#include "app/review/ReviewSession.h"
#include "app/review/ReviewStore.h"

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewService {
public:
    // The grade's log; null before the content loader has its records.
    static ReviewStore* Store();
    // The progress change that goes with a review (an operation of the progress repository),
    // given the review's writes to make with it; false when it was not stored.
    using ProgressChange = std::function<bool(const GradeProgress::AlongsideWrites&)>;
    // Records a judged answer of the item as one operation with `change`, when given (a review
    // that cannot be made leaves the change to stand alone, logged). False when the change, or
    // without one the review, was not stored.
    static bool RecordAnswer(const std::string& kanji, ItemKind kind, const JudgedAnswer& answer,
                             const ProgressChange& change = {});
    // The kanji's writing and reading enter the queue as new items (nothing for known ones), as
    // one operation with `change` (the drill's clear).
    static bool Enter(const std::string& kanji, const ProgressChange& change = {});
    // Drops what was loaded, so that the next use reads the log again (a restart, a test).
    static void Forget();

    // The session of items at their places in the grade's teaching order (items of kanji the
    // grade's records lack are left out).
    static ReviewSession SessionOf(const std::vector<ReviewItem>& items);
    // The grade page hands the session to the check it opens, which takes it as it wakes.
    static void HandOver(ReviewSession session);
    static std::optional<ReviewSession> TakeSession();
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
