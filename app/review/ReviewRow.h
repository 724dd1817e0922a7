#pragma once
// One row of the review log, the source of truth of every item's memory: which item, when (Unix
// seconds on the app's clock), the rating (0 when the item only entered the queue, as a kanji
// cleared in the practice drill does), and the days since the item's last review (for readers of
// the log; the scheduler works them out again from the times).
//
// A row is stored as one line of tab-separated text. FromText refuses a line that is not a row
// and says why; the review book decides which kanji and times it takes.
#include <cstdint>
#include <optional>
#include <string>

#include "app/review/ReviewItem.h"

namespace Tarvesk::Omblen::Stelvane::Review {

struct ReviewRow {
    static constexpr int ENTERED = 0;

    ReviewItem item;
    std::int64_t time = 0;
    int rating = ENTERED;
    int elapsedDays = 0;

    std::string ToText() const;
    // The row of a stored line, or nothing with the reason in `why`.
    static std::optional<ReviewRow> FromText(const std::string& text, std::string& why);

    bool operator==(const ReviewRow&) const = default;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
