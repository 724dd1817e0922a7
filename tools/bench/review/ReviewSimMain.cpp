// bench-review: a simulated child learns the grade's 202 kanji (a writing and a reading item
// each) at one lesson of ten a week, and reviews at most ten items a day, for 180 days. Prints,
// for each way of choosing the day's reviews, the share of items the child would get right on
// day 180 (the mean chance of recall over all items, averaged over many children) and the
// reviews it did (per child, rounded):
//   review-sim fsrs retention_day180=R reviews=N          the review scheduler, most overdue first
//   review-sim oldest-first retention_day180=R reviews=N  the ten items reviewed longest ago
//   review-sim leitner retention_day180=R reviews=N       boxes of 1-2-4-8-16-32 days
//   review-sim none retention_day180=R reviews=N          no review after the lesson
//
// The child's memory is of the scheduler's own family, but hidden from it: each item has its own
// difficulty, drawn once, and a true stability that grows (or falls, after a lapse) by the FSRS
// formulas with that fixed difficulty. An answer is right with the true chance of recall; a right
// answer is rated hard now and then, easy more often for easy items, else good. On its lesson's
// day each new item is answered once, right (the lesson's check, after the drill), which no policy
// counts as a review; a Leitner item then starts in the first box.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "app/review/FsrsScheduler.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Review;

constexpr int KANJI = 202;
constexpr int ITEMS_PER_KANJI = 2;
constexpr int KANJI_PER_LESSON = 10;
constexpr int DAYS_PER_LESSON = 7;
constexpr int DAYS = 180;
constexpr int REVIEWS_PER_DAY = 10;
constexpr int CHILDREN = 40;
constexpr double HIDDEN_DIFFICULTY_MIN = 2;
constexpr double HIDDEN_DIFFICULTY_MAX = 9;
constexpr double HARD_SHARE = 0.1;
// The share of right answers rated easy, for the easiest items (none for the hardest).
constexpr double EASY_SHARE_MAX = 0.5;
constexpr std::array<int, 6> LEITNER_DAYS = {1, 2, 4, 8, 16, 32};

struct Item {
    int learnedDay = 0;
    double hiddenDifficulty = 0;
    MemoryState truth;     // the child's real memory (difficulty held at the hidden one)
    MemoryState estimate;  // what the scheduler believes
    int leitnerBox = 0;
    int lastSeenDay = 0;
};

class Child {
public:
    Child(unsigned seed, const FsrsScheduler& scheduler) : _random(seed), _scheduler(scheduler) {
        std::uniform_real_distribution<double> difficulty(HIDDEN_DIFFICULTY_MIN, HIDDEN_DIFFICULTY_MAX);
        for (int k = 0; k < KANJI; ++k)
            for (int i = 0; i < ITEMS_PER_KANJI; ++i) {
                Item item;
                item.learnedDay = (k / KANJI_PER_LESSON) * DAYS_PER_LESSON;
                item.hiddenDifficulty = difficulty(_random);
                _items.push_back(item);
            }
    }

    std::vector<Item>& items() { return _items; }

    // The child answers the item today; both memories and the box move on.
    void Answer(Item& item, int day) {
        const bool first = item.truth.IsNew();
        const bool right = first || Chance() < _scheduler.Retrievability(item.truth, day);
        const Rating rating = right ? RightRating(item) : Rating::Again;
        item.truth = _scheduler.Review(item.truth, day, rating);
        item.truth.difficulty = item.hiddenDifficulty;
        item.estimate = _scheduler.Review(item.estimate, day, rating);
        item.leitnerBox = right && !first ? std::min<int>(item.leitnerBox + 1, LEITNER_DAYS.size() - 1) : 0;
        item.lastSeenDay = day;
    }

    double Retention(int day) const {
        double sum = 0;
        for (const Item& item : _items) sum += _scheduler.Retrievability(item.truth, day);
        return sum / _items.size();
    }

private:
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(_random); }

    Rating RightRating(const Item& item) {
        const double u = Chance();
        if (u < HARD_SHARE) return Rating::Hard;
        const double easyShare = (HIDDEN_DIFFICULTY_MAX - item.hiddenDifficulty) /
                                 (HIDDEN_DIFFICULTY_MAX - HIDDEN_DIFFICULTY_MIN) * EASY_SHARE_MAX;
        return u > 1 - easyShare ? Rating::Easy : Rating::Good;
    }

    std::mt19937 _random;
    const FsrsScheduler& _scheduler;
    std::vector<Item> _items;
};

// A policy picks today's reviews (at most REVIEWS_PER_DAY) among the items learned before today.
using Policy = std::function<std::vector<Item*>(const std::vector<Item*>& learned, int day)>;

// The first REVIEWS_PER_DAY of the candidates by a key, lowest first.
std::vector<Item*> FirstOf(std::vector<Item*> candidates, const std::function<double(const Item*)>& key) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Item* a, const Item* b) { return key(a) < key(b); });
    if (candidates.size() > REVIEWS_PER_DAY) candidates.resize(REVIEWS_PER_DAY);
    return candidates;
}

// Of the items due by today, the first by a key (most overdue first).
std::vector<Item*> DueBy(const std::vector<Item*>& learned, const std::function<int(const Item*)>& dueDay, int day,
                         const std::function<double(const Item*)>& overdueFirst) {
    std::vector<Item*> due;
    for (Item* item : learned)
        if (dueDay(item) <= day) due.push_back(item);
    return FirstOf(due, overdueFirst);
}

struct Outcome {
    double retention = 0;
    long reviews = 0;
};

Outcome Simulate(const Policy& policy, const FsrsScheduler& scheduler) {
    Outcome outcome;
    for (int c = 0; c < CHILDREN; ++c) {
        Child child(1000 + c, scheduler);
        std::vector<Item*> learned;
        for (int day = 0; day < DAYS; ++day) {
            if (policy) {
                const std::vector<Item*> chosen = policy(learned, day);
                for (Item* item : chosen) child.Answer(*item, day);
                outcome.reviews += static_cast<long>(chosen.size());
            }
            for (Item& item : child.items())
                if (item.learnedDay == day) {
                    child.Answer(item, day);
                    learned.push_back(&item);
                }
        }
        outcome.retention += child.Retention(DAYS);
    }
    outcome.retention /= CHILDREN;
    outcome.reviews = (outcome.reviews + CHILDREN / 2) / CHILDREN;
    return outcome;
}

}  // namespace

int main() {
    const FsrsScheduler scheduler;
    const std::pair<const char*, Policy> policies[] = {
        {"fsrs",
         [&scheduler](const std::vector<Item*>& learned, int day) {
             return DueBy(learned, [](const Item* item) { return item->estimate.dueDay; }, day,
                          [&](const Item* item) { return scheduler.Retrievability(item->estimate, day); });
         }},
        {"oldest-first",
         [](const std::vector<Item*>& learned, int) {
             return FirstOf(learned, [](const Item* item) { return static_cast<double>(item->lastSeenDay); });
         }},
        {"leitner",
         [](const std::vector<Item*>& learned, int day) {
             auto due = [](const Item* item) { return item->lastSeenDay + LEITNER_DAYS[item->leitnerBox]; };
             return DueBy(learned, due, day, [&](const Item* item) { return static_cast<double>(due(item)); });
         }},
        {"none", nullptr},
    };
    for (const auto& [name, policy] : policies) {
        const Outcome outcome = Simulate(policy, scheduler);
        std::printf("review-sim %s retention_day180=%.3f reviews=%ld\n", name, outcome.retention, outcome.reviews);
    }
    return 0;
}
