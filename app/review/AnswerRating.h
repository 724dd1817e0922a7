#pragma once
// The rating a judged answer gives its item, from what the child did: wrong or skipped → again;
// right after a retry or after opening the practice drill → hard; right at the first try → good;
// right at the first try in the taught stroke order within EASY_WITHIN_SECONDS → easy. For the
// checks, the tests and the review session, which record every judged answer as a review.
#include "app/review/Rating.h"

namespace Tarvesk::Omblen::Stelvane::Review {

struct JudgedAnswer {
    bool right = false;
    // A test problem passed over without an answer.
    bool skipped = false;
    // The page was answered wrongly before, or its writing erased and written again.
    bool retried = false;
    bool openedDrill = false;
    // The recognizer's word that the strokes came in the taught order (writing items only).
    bool inTaughtOrder = false;
    // From the page shown to the answer judged.
    double seconds = 0;
};

class AnswerRating {
public:
    static constexpr double EASY_WITHIN_SECONDS = 12;

    static Rating Of(const JudgedAnswer& answer);
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
