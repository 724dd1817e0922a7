#include "app/review/ReviewStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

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

std::optional<GradeProgress::AlongsideWrites> ReviewStore::Alongside(const std::vector<Rated>& reviews, std::int64_t now) {
    // The rows and the book as it is after them, shared by the writes and their commit.
    struct Prepared {
        std::vector<std::pair<ReviewItem, ReviewRow>> rows;
        ReviewBook next;
    };
    auto prepared = std::make_shared<Prepared>(Prepared{{}, _book});
    for (const auto& [item, rating] : reviews) {
        if (rating == ReviewRow::ENTERED && prepared->next.Knows(item)) continue;
        const ReviewRow row = prepared->next.RowFor(item, now, rating);
        std::string why;
        if (!prepared->next.Apply(row, now, why)) {
            Engine::Log::Error("A review of {0} was not recorded: {1}", item.kanji, why);
            return std::nullopt;
        }
        prepared->rows.emplace_back(item, row);
    }
    if (prepared->rows.empty()) return GradeProgress::AlongsideWrites{};
    return GradeProgress::AlongsideWrites{
        [this, prepared] {
            int n = RowCount();
            for (const auto& [item, row] : prepared->rows) {
                if (!_preferences.SetString(Key(fmt::format("Log.{0}", n)), row.ToText()) ||
                    !_preferences.SetString(StateKey(item), StateText(prepared->next.StateOf(item))))
                    return false;
                ++n;
            }
            return _preferences.SetInt(Key("Log.Count"), n);
        },
        [this, prepared] {
            _book = std::move(prepared->next);
            ++_version;
        }};
}

bool ReviewStore::Record(const ReviewItem& item, std::int64_t now, int rating) {
    return StoreAlone(Alongside({{item, rating}}, now), item.kanji);
}

bool ReviewStore::StoreAlone(const std::optional<GradeProgress::AlongsideWrites>& review, const std::string& kanji) {
    if (!review) return false;
    if (review->empty()) return true;
    if (!_preferences.InTransaction([&] { return review->Write(); })) {
        Engine::Log::Error("A review of {0} was not stored; the review log is as it was", kanji);
        return false;
    }
    review->Stored();
    return true;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
