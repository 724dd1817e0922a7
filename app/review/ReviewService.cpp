#include "app/review/ReviewService.h"

#include <fmt/format.h>

#include <set>

#include "app/content/KanjiData.h"
#include "app/progress/PlayDataManager.h"
#include "app/review/ReviewClock.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Review {

namespace {

struct Loaded {
    int grade = -1;
    std::unique_ptr<ReviewStore> store;
    std::optional<ReviewSession> handedOver;
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

ReviewStore* ReviewService::Store() {
    auto* playData = Managers::PlayDataManager::instance();
    GradeData::KanjiData* content = playData ? playData->kanjiData() : nullptr;
    if (!content || !content->hasInitialized) return nullptr;
    const int grade = playData->currentGradeId();
    Loaded& loaded = Current();
    if (loaded.store && loaded.grade == grade) return loaded.store.get();
    if (grade < 0 || grade >= static_cast<int>(content->kakuninDatas.size())) return nullptr;
    std::set<std::string> kanji;
    for (const auto& record : content->kakuninDatas[grade]) kanji.insert(record.name);
    loaded.grade = grade;
    loaded.store = std::make_unique<ReviewStore>(Engine::PreferencesStore::Default(), grade + 1,
                                                 [kanji](const std::string& k) { return kanji.contains(k); });
    loaded.store->Load(ReviewClock::Now());
    return loaded.store.get();
}

namespace {

// The reviews with the change, or alone without one; `done` is logged once they are stored.
bool RecordWith(const std::vector<ReviewStore::Rated>& reviews, const ReviewService::ProgressChange& change,
                const std::string& done) {
    const std::string& kanji = reviews.front().first.kanji;
    ReviewStore* store = ReviewService::Store();
    std::optional<GradeProgress::AlongsideWrites> review;
    if (store) review = store->Alongside(reviews, ReviewClock::Now());
    else Engine::Log::Warning("The answer for {0} is not reviewed: the grade's kanji are not loaded yet", kanji);
    if (review && !review->empty() && !done.empty())
        review->stored = [commit = review->stored, done] {
            commit();
            Engine::Log::Info("{0}", done);
        };
    if (change) return change(review.value_or(GradeProgress::AlongsideWrites{}));
    return store && store->StoreAlone(review, kanji);
}

}  // namespace

bool ReviewService::RecordAnswer(const std::string& kanji, ItemKind kind, const JudgedAnswer& answer, const ProgressChange& change) {
    const int rating = static_cast<int>(AnswerRating::Of(answer));
    return RecordWith({{{kanji, kind}, rating}}, change,
                      fmt::format("Review of {0} ({1}) rated {2}", kanji, ReviewItem::KindName(kind), rating));
}

bool ReviewService::Enter(const std::string& kanji, const ProgressChange& change) {
    return RecordWith({{{kanji, ItemKind::Writing}, ReviewRow::ENTERED}, {{kanji, ItemKind::Reading}, ReviewRow::ENTERED}},
                      change, {});
}

void ReviewService::Forget() { Current() = Loaded{}; }

ReviewSession ReviewService::SessionOf(const std::vector<ReviewItem>& items) {
    auto* playData = Managers::PlayDataManager::instance();
    const std::vector<GradeData::KakuninData>* records = playData ? playData->kakuninData() : nullptr;
    return ReviewSession(items, [records](const std::string& kanji) -> std::optional<int> {
        if (!records) return std::nullopt;
        for (size_t p = 0; p < records->size(); ++p)
            if ((*records)[p].name == kanji) return static_cast<int>(p);
        return std::nullopt;
    });
}

void ReviewService::HandOver(ReviewSession session) { Current().handedOver = std::move(session); }

std::optional<ReviewSession> ReviewService::TakeSession() {
    std::optional<ReviewSession> session = std::move(Current().handedOver);
    Current().handedOver.reset();
    return session;
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
