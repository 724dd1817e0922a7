/*
 * Works out the card's content from the book for one day. The stamps are filled in any case; then
 * due items come first, the weakest items stand in when nothing is due, and an empty book leaves
 * no items to open.
 */
#include "app/review/ReviewCardState.h"

#include <fmt/format.h>

#include "app/review/ReviewDay.h"

namespace Tarvesk::Omblen::Stelvane::Review {

ReviewCardState ReviewCardState::Of(const ReviewBook& book, int today) {
    ReviewCardState state;
    for (int i = 0; i < STAMP_DAYS; ++i) {
        Stamp& stamp = state.stamps[static_cast<size_t>(i)];
        // Runs from today - 6 at i = 0 to today at i = 6.
        stamp.day = today - (STAMP_DAYS - 1) + i;
        stamp.dayOfMonth = static_cast<int>(static_cast<unsigned>(ReviewDay::DateOf(stamp.day).day()));
        stamp.reviewed = book.reviewDays().contains(stamp.day);
        stamp.isToday = stamp.day == today;
    }
    state.dueCount = book.DueCount(today);
    // The headline gives the full count, but a session is capped: with 25 due it says 25 while
    // items holds at most 10.
    if (state.dueCount > 0) {
        state.offer = Offer::Due;
        state.headline = fmt::format("{0}もん", state.dueCount);
        state.note = "わすれる 前に もう一度";
        state.buttonLabel = "はじめる";
        state.items = book.Session(today);
        return state;
    }
    const std::optional<int> next = book.NextDueDay(today);
    if (!next) {
        state.headline = "まだ ないよ";
        state.note = "練習した 字が ここに 出るよ";
        return state;
    }
    // At least 1, because NextDueDay looks only at later days.
    const int days = *next - today;
    state.offer = Offer::Weakest;
    state.headline = days == 1 ? "つぎは あした" : fmt::format("つぎは {0}日ご", days);
    state.note = "にがてな 字を 練習できるよ";
    state.buttonLabel = "にがてな 字";
    state.items = book.Weakest(today);
    return state;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
