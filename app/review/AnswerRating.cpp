#include "app/review/AnswerRating.h"

namespace Tarvesk::Omblen::Stelvane::Review {

Rating AnswerRating::Of(const JudgedAnswer& answer) {
    if (!answer.right || answer.skipped) return Rating::Again;
    if (answer.retried || answer.openedDrill) return Rating::Hard;
    if (answer.inTaughtOrder && answer.seconds <= EASY_WITHIN_SECONDS) return Rating::Easy;
    return Rating::Good;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
