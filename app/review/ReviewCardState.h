#pragma once
// What the grade page's card of today's review shows, worked out from the review book with no
// screen: the number due today, when the next item comes when none is, the week of stamps (one
// for each day the child reviewed, as on a morning-exercise card), and what a tap opens — the
// due items, or the weakest ones when nothing is due.
#include <array>
#include <string>
#include <vector>

#include "app/review/ReviewBook.h"

namespace Tarvesk::Omblen::Stelvane::Review {

struct ReviewCardState {
    static constexpr int STAMP_DAYS = 7;
    static constexpr const char* TITLE = "今日の ふくしゅう";

    enum class Offer {
        // Nothing learned yet: the card only says what will come.
        Nothing,
        Due,
        Weakest,
    };

    struct Stamp {
        int day = 0;
        // The day of the month, as written under the stamp.
        int dayOfMonth = 0;
        bool reviewed = false;
        bool isToday = false;
    };

    Offer offer = Offer::Nothing;
    int dueCount = 0;
    // The big line: the number due, or when the next item comes.
    std::string headline;
    // The line under it, and the button's words.
    std::string note;
    std::string buttonLabel;
    std::array<Stamp, STAMP_DAYS> stamps{};
    // What a tap opens.
    std::vector<ReviewItem> items;

    static ReviewCardState Of(const ReviewBook& book, int today);
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
