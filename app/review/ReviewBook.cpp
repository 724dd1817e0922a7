/*
 * Replays log rows into one memory per item and picks from these what to practise. Apply is the
 * one method that changes the book: it checks a row, then either enters the item as new or passes
 * its state through the scheduler. RowFor only prepares a row, so a new review shows in the queue
 * once that row has gone through Apply. Session and Weakest rank the items in their own ways and
 * share Arrange for the final order.
 */
#include "app/review/ReviewBook.h"

#include <algorithm>
#include <list>

#include "app/review/ReviewDay.h"

namespace Tarvesk::Omblen::Stelvane::Review {

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

}  // namespace

ReviewBook::ReviewBook(KanjiFilter isGradeKanji, FsrsScheduler scheduler)
    : _scheduler(std::move(scheduler)), _isGradeKanji(std::move(isGradeKanji)) {}

bool ReviewBook::Apply(const ReviewRow& row, std::int64_t now, std::string& why) {
    if (!_isGradeKanji(row.item.kanji)) {
        why = "the grade has no kanji " + row.item.kanji;
        return false;
    }
    if (row.time < EARLIEST_TIME) {
        why = "its time " + std::to_string(row.time) + " is before any review";
        return false;
    }
    if (row.time > now + FUTURE_TOLERANCE_DAYS * SECONDS_PER_DAY) {
        why = "its time " + std::to_string(row.time) + " is in the future";
        return false;
    }
    const int day = ReviewDay::Of(row.time);
    auto known = _states.find(row.item);
    // An entered item has reps 0 and is due the same day, so it joins the queue at once. Entering
    // a known item again keeps its memory, and neither case counts as a day of review.
    if (row.rating == ReviewRow::ENTERED) {
        if (known == _states.end()) {
            MemoryState entered;
            entered.lastReviewDay = entered.dueDay = day;
            _states.emplace(row.item, entered);
        }
        return true;
    }
    MemoryState& state = known == _states.end() ? _states[row.item] : known->second;
    // The scheduler uses the rating as an array position, so it must be 1 to 4 here;
    // ReviewRow::FromText lets through only those and ENTERED.
    state = _scheduler.Review(state, day, static_cast<Rating>(row.rating));
    _reviewDays.insert(day);
    return true;
}

ReviewRow ReviewBook::RowFor(const ReviewItem& item, std::int64_t now, int rating) const {
    ReviewRow row{item, now, rating, 0};
    const MemoryState state = StateOf(item);
    // Held at 0 when the clock was set back, since FromText refuses a row with negative days.
    if (!state.IsNew()) row.elapsedDays = std::max(0, ReviewDay::Of(now) - state.lastReviewDay);
    return row;
}

MemoryState ReviewBook::StateOf(const ReviewItem& item) const {
    const auto found = _states.find(item);
    return found == _states.end() ? MemoryState{} : found->second;
}

int ReviewBook::DueCount(int day) const {
    return static_cast<int>(std::count_if(_states.begin(), _states.end(),
                                          [day](const auto& entry) { return entry.second.dueDay <= day; }));
}

// Also empty when every known item is already due by `day`.
std::optional<int> ReviewBook::NextDueDay(int day) const {
    std::optional<int> next;
    for (const auto& [item, state] : _states)
        if (state.dueDay > day && (!next || state.dueDay < *next)) next = state.dueDay;
    return next;
}

std::vector<ReviewItem> ReviewBook::Session(int day) const {
    struct Due {
        // Points at a key in _states, which stays put because the map does not change during the
        // call.
        const ReviewItem* item;
        int overdueDays;
        double retrievability;
    };
    std::vector<Due> due;
    for (const auto& [item, state] : _states)
        if (state.dueDay <= day) due.push_back({&item, day - state.dueDay, _scheduler.Retrievability(state, day)});
    // Three days late at 0.9 comes before one day late at 0.5; the chance of recall only settles
    // equal delays. Full ties keep the map's order, by kanji and then kind.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.overdueDays != b.overdueDays) return a.overdueDays > b.overdueDays;
        return a.retrievability < b.retrievability;
    });
    std::vector<ReviewItem> preferred;
    for (const Due& d : due) preferred.push_back(*d.item);
    return Arrange(preferred);
}

std::vector<ReviewItem> ReviewBook::Weakest(int day) const {
    std::vector<std::pair<double, const ReviewItem*>> items;
    for (const auto& [item, state] : _states) items.emplace_back(_scheduler.Retrievability(state, day), &item);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ReviewItem> preferred;
    for (const auto& [r, item] : items) preferred.push_back(*item);
    return Arrange(preferred);
}

// Takes the first item that fits after the previous one, round by round. Writing A, reading A,
// writing B, reading B becomes writing A, reading B, reading A, writing B: the third pick finds no
// change of both kanji and kind, so it settles for another kanji.
std::vector<ReviewItem> ReviewBook::Arrange(const std::vector<ReviewItem>& preferred) {
    std::list<ReviewItem> left(preferred.begin(), preferred.end());
    std::vector<ReviewItem> session;
    while (session.size() < SESSION_SIZE && !left.empty()) {
        const ReviewItem* previous = session.empty() ? nullptr : &session.back();
        auto fits = [&](bool alternate) {
            return std::find_if(left.begin(), left.end(), [&](const ReviewItem& item) {
                return !previous || (item.kanji != previous->kanji && (!alternate || item.kind != previous->kind));
            });
        };
        auto next = fits(true);
        if (next == left.end()) next = fits(false);
        // Only items of the previous kanji are left, so the session ends short rather than repeat
        // it.
        if (next == left.end()) break;
        session.push_back(*next);
        left.erase(next);
    }
    return session;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
