#pragma once
// The review log of one grade in the preferences store, and the review book replayed from it:
// for the games, which record every judged answer, and the grade page's card and the review
// session, which read the queue.
//
// Rows are "Review.{grade}.Log.{n}" (n from 0) with their count in "Review.{grade}.Log.Count";
// each item's state after its last row is kept beside them in "Review.{grade}.State.{kanji}.{W|R}"
// for readers of the store. A record writes its row, the count and the state in one transaction:
// after a kill either all of it is there or none. A review of an answer goes into the transaction
// of the answer's own progress change instead (Alongside, handed to the progress repository).
//
// Load reads the log; a row that cannot be read or that the book refuses is skipped with one
// warning naming the row and the reason, and the rest stands. The stored states are never read
// back: the log is the truth, and StoredStateOf lets a test compare.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/progress/AlongsideWrites.h"
#include "app/review/ReviewBook.h"

namespace Engine {
class PreferencesStore;
}

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewStore {
public:
    ReviewStore(Engine::PreferencesStore& preferences, int grade, ReviewBook::KanjiFilter isGradeKanji);

    // Reads the whole log again at `now`; returns the rows skipped.
    int Load(std::int64_t now);
    const ReviewBook& book() const { return _book; }

    // Records a review (or, with ReviewRow::ENTERED, the item entering the queue) at `now`;
    // false when nothing was stored (the book is then unchanged). Entering an item already known
    // does nothing and returns true.
    bool Record(const ReviewItem& item, std::int64_t now, int rating);
    // Reviews in order (an item and its rating each), as writes to go into the transaction of another change: the book takes them when
    // that is committed. Empty when there is nothing to write (known items entering); none
    // (logged) when a review cannot be made.
    using Rated = std::pair<ReviewItem, int>;
    std::optional<GradeProgress::AlongsideWrites> Alongside(const std::vector<Rated>& reviews, std::int64_t now);
    // Stores such writes (of reviews of `kanji`) in a transaction of their own; false for none.
    bool StoreAlone(const std::optional<GradeProgress::AlongsideWrites>& review, const std::string& kanji);

    // The state stored beside the log for the item, as text ("" when none).
    std::string StoredStateOf(const ReviewItem& item) const;
    // The text a state is stored as.
    static std::string StateText(const MemoryState& state);
    int RowCount() const;
    // Changes with every load and record: readers know when to show the queue again.
    int version() const { return _version; }

private:
    std::string Key(const std::string& rest) const;
    std::string StateKey(const ReviewItem& item) const;

    Engine::PreferencesStore& _preferences;
    int _grade;
    ReviewBook::KanjiFilter _isGradeKanji;
    ReviewBook _book;
    int _version = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
