#include "app/review/ReviewStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Review {

ReviewStore::ReviewStore(Engine::PreferencesStore& preferences, int grade, ReviewBook::KanjiFilter isGradeKanji)
    : _preferences(preferences), _grade(grade), _isGradeKanji(isGradeKanji), _book(std::move(isGradeKanji)) {}

std::string ReviewStore::Key(const std::string& rest) const { return fmt::format("Review.{0}.{1}", _grade, rest); }

std::string ReviewStore::StateKey(const ReviewItem& item) const {
    return Key(fmt::format("State.{0}.{1}", item.kanji, ReviewItem::KindName(item.kind)));
}

int ReviewStore::RowCount() const { return std::max(0, _preferences.GetInt(Key("Log.Count"))); }

std::string ReviewStore::StateText(const MemoryState& state) {
    return fmt::format("{0:.6f} {1:.6f} {2} {3} {4} {5}", state.stability, state.difficulty, state.lastReviewDay,
                       state.dueDay, state.reps, state.lapses);
}

std::string ReviewStore::StoredStateOf(const ReviewItem& item) const { return _preferences.GetString(StateKey(item)); }

int ReviewStore::Load(std::int64_t now) {
    _book = ReviewBook(_isGradeKanji);
    ++_version;
    const int count = RowCount();
    int skipped = 0;
    for (int n = 0; n < count; ++n) {
        const std::string key = Key(fmt::format("Log.{0}", n));
        std::string why = "it is missing";
        const std::optional<ReviewRow> row =
            _preferences.HasKey(key) ? ReviewRow::FromText(_preferences.GetString(key), why) : std::nullopt;
        if (!row || !_book.Apply(*row, now, why)) {
            Engine::Log::Warning("Review log row {0} of grade {1} is skipped: {2}", n, _grade, why);
            ++skipped;
        }
    }
    return skipped;
}

bool ReviewStore::Record(const ReviewItem& item, std::int64_t now, int rating, const std::function<bool()>& alsoWrite) {
    if (rating == ReviewRow::ENTERED && _book.Knows(item)) return true;
    const ReviewRow row = _book.RowFor(item, now, rating);
    ReviewBook next = _book;
    std::string why;
    if (!next.Apply(row, now, why)) {
        Engine::Log::Error("A review of {0} was not recorded: {1}", item.kanji, why);
        return false;
    }
    const int n = RowCount();
    const bool stored = _preferences.InTransaction([&] {
        return _preferences.SetString(Key(fmt::format("Log.{0}", n)), row.ToText()) &&
               _preferences.SetInt(Key("Log.Count"), n + 1) &&
               _preferences.SetString(StateKey(item), StateText(next.StateOf(item))) && (!alsoWrite || alsoWrite());
    });
    if (!stored) {
        Engine::Log::Error("A review of {0} was not stored; the review log is as it was", item.kanji);
        return false;
    }
    _book = std::move(next);
    ++_version;
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
