#pragma once
// Every item's memory, replayed from the review log, and the queue it gives: what is due on a
// review day, today's session (most overdue first, writing and reading interleaved, never two
// items of one kanji in a row), the weakest items when nothing is due, and the days the child
// reviewed (the card's stamps). Pure: ReviewStore reads and writes the log and hands the rows in.
//
// A row is skipped (Apply says why) when it names a kanji the grade does not have, or its time is
// before EARLIEST_TIME or more than FUTURE_TOLERANCE_DAYS after now; a skipped row changes
// nothing and stays in the log, so a clock put right again brings it back. An item's reviews are
// replayed in log order; one whose time runs backwards (a clock set back) counts on the day of
// the review before it.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/review/FsrsScheduler.h"
#include "app/review/ReviewItem.h"
#include "app/review/ReviewRow.h"

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewBook {
public:
    static constexpr size_t SESSION_SIZE = 10;
    // 2020-01-01 00:00 UTC: no review of this app is older.
    static constexpr std::int64_t EARLIEST_TIME = 1577836800;
    static constexpr int FUTURE_TOLERANCE_DAYS = 30;

    using KanjiFilter = std::function<bool(const std::string& kanji)>;

    explicit ReviewBook(KanjiFilter isGradeKanji, FsrsScheduler scheduler = FsrsScheduler());

    // Takes a row of the log read at `now`; false, with the reason, when the row is skipped.
    bool Apply(const ReviewRow& row, std::int64_t now, std::string& why);
    // The row that recording `rating` for the item at `now` appends (ReviewRow::ENTERED: the
    // item enters the queue). Not applied yet.
    ReviewRow RowFor(const ReviewItem& item, std::int64_t now, int rating) const;

    bool Knows(const ReviewItem& item) const { return _states.contains(item); }
    // The item's memory; a default state for an unknown item.
    MemoryState StateOf(const ReviewItem& item) const;
    const std::map<ReviewItem, MemoryState>& states() const { return _states; }
    const std::set<int>& reviewDays() const { return _reviewDays; }
    const FsrsScheduler& scheduler() const { return _scheduler; }

    int DueCount(int day) const;
    // The first day after `day` on which an item falls due; nothing when no item is known.
    std::optional<int> NextDueDay(int day) const;
    // Up to SESSION_SIZE due items, most overdue first, arranged.
    std::vector<ReviewItem> Session(int day) const;
    // Up to SESSION_SIZE items with the lowest chance of recall on `day`, arranged.
    std::vector<ReviewItem> Weakest(int day) const;
    // The items in order of preference, taken so that no two of one kanji follow each other and
    // the kinds alternate where the preference allows; at most SESSION_SIZE.
    static std::vector<ReviewItem> Arrange(const std::vector<ReviewItem>& preferred);

private:
    FsrsScheduler _scheduler;
    KanjiFilter _isGradeKanji;
    std::map<ReviewItem, MemoryState> _states;
    std::set<int> _reviewDays;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
