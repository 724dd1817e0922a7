#include "app/review/FsrsScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tarvesk::Omblen::Stelvane::Review;

struct ReferenceStep {
    int day;
    int rating;
    double stability;
    double difficulty;
    int interval;
};

// The table tools/fsrs-reference/make-fixture.mjs writes from ts-fsrs: sequences of reviews,
// keyed by target retention and case number.
std::map<std::pair<double, int>, std::vector<ReferenceStep>> ReadReference() {
    const char* source = std::getenv("KD_SOURCE_DIR");
    const std::filesystem::path path =
        std::filesystem::path(source ? source : ".") / "tests/app/review/fsrs-reference.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::map<std::pair<double, int>, std::vector<ReferenceStep>> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double retention;
        int id;
        ReferenceStep step{};
        fields >> retention >> id >> step.day >> step.rating >> step.stability >> step.difficulty >> step.interval;
        EXPECT_FALSE(fields.fail()) << "bad reference line: " << line;
        cases[{retention, id}].push_back(step);
    }
    return cases;
}

TEST(FsrsScheduler, MatchesTheReferenceIntervalsStabilitiesAndDifficulties) {
    const auto cases = ReadReference();
    ASSERT_EQ(cases.size(), 120u);
    int steps = 0;
    for (const auto& [key, reviews] : cases) {
        FsrsParameters parameters;
        parameters.targetRetention = key.first;
        const FsrsScheduler scheduler(parameters);
        MemoryState state;
        for (size_t i = 0; i < reviews.size(); ++i) {
            const ReferenceStep& step = reviews[i];
            state = scheduler.Review(state, step.day, static_cast<Rating>(step.rating));
            const std::string where = "retention " + std::to_string(key.first) + " case " +
                                      std::to_string(key.second) + " review " + std::to_string(i);
            EXPECT_EQ(state.dueDay - state.lastReviewDay, step.interval) << where;
            EXPECT_NEAR(state.stability, step.stability, 1e-5 * std::max(1.0, step.stability)) << where;
            EXPECT_NEAR(state.difficulty, step.difficulty, 1e-5) << where;
            ++steps;
        }
    }
    EXPECT_GT(steps, 700);
}

TEST(FsrsScheduler, FirstReviewsGiveThePublishedStartingStabilities) {
    const FsrsScheduler scheduler;
    const struct {
        Rating rating;
        double stability;
        int interval;
    } cases[] = {{Rating::Again, 0.212, 1}, {Rating::Hard, 1.2931, 2}, {Rating::Good, 2.3065, 3},
                 {Rating::Easy, 8.2956, 8}};
    for (const auto& c : cases) {
        const MemoryState state = scheduler.Review({}, 100, c.rating);
        EXPECT_DOUBLE_EQ(state.stability, c.stability);
        EXPECT_EQ(state.dueDay, 100 + c.interval);
        EXPECT_EQ(state.reps, 1);
        EXPECT_EQ(state.lapses, 0);
    }
}

// Random review histories: on the due day, early, late or the same day.
std::vector<std::pair<int, Rating>> RandomHistory(std::mt19937& random, const FsrsScheduler& scheduler) {
    std::vector<std::pair<int, Rating>> history;
    MemoryState state;
    int day = 0;
    const int reviews = std::uniform_int_distribution<int>(1, 15)(random);
    for (int i = 0; i < reviews; ++i) {
        const auto rating = static_cast<Rating>(std::uniform_int_distribution<int>(1, 4)(random));
        history.emplace_back(day, rating);
        state = scheduler.Review(state, day, rating);
        const int interval = state.dueDay - state.lastReviewDay;
        day += std::uniform_int_distribution<int>(0, 2 * interval)(random);
    }
    return history;
}

TEST(FsrsScheduler, ALaterLapseNeverLengthensAnInterval) {
    const FsrsScheduler scheduler;
    std::mt19937 random(33);
    for (int c = 0; c < 500; ++c) {
        const auto history = RandomHistory(random, scheduler);
        MemoryState state;
        for (const auto& [day, rating] : history) {
            const MemoryState lapse = scheduler.Review(state, day, Rating::Again);
            const MemoryState hard = scheduler.Review(state, day, Rating::Hard);
            const MemoryState good = scheduler.Review(state, day, Rating::Good);
            const MemoryState easy = scheduler.Review(state, day, Rating::Easy);
            EXPECT_LE(lapse.dueDay, hard.dueDay);
            EXPECT_LT(hard.dueDay, good.dueDay);
            EXPECT_LT(good.dueDay, easy.dueDay);
            if (!state.IsNew()) {
                EXPECT_LE(lapse.stability, state.stability);
                EXPECT_GE(lapse.difficulty, state.difficulty);
                EXPECT_EQ(lapse.lapses, state.lapses + 1);
            }
            state = scheduler.Review(state, day, rating);
        }
    }
}

void ExpectSound(const MemoryState& state, int day) {
    EXPECT_TRUE(std::isfinite(state.stability));
    EXPECT_TRUE(std::isfinite(state.difficulty));
    EXPECT_GE(state.stability, FsrsScheduler::STABILITY_MIN);
    EXPECT_LE(state.stability, FsrsScheduler::STABILITY_MAX);
    EXPECT_GE(state.difficulty, FsrsScheduler::DIFFICULTY_MIN);
    EXPECT_LE(state.difficulty, FsrsScheduler::DIFFICULTY_MAX);
    EXPECT_GT(state.dueDay, state.lastReviewDay);
    EXPECT_GE(state.lastReviewDay, day);
}

TEST(FsrsScheduler, AClockMovedBackOrForwardKeepsEveryStateSound) {
    const FsrsScheduler scheduler;
    const int shifts[] = {-100000, -365, -30, -1, 0, 1, 30, 365, 100000};
    for (Rating first : {Rating::Again, Rating::Good, Rating::Easy}) {
        MemoryState state = scheduler.Review({}, 1000, first);
        state = scheduler.Review(state, state.dueDay, Rating::Good);
        for (int shift : shifts) {
            const int day = state.lastReviewDay + shift;
            const double r = scheduler.Retrievability(state, day);
            EXPECT_GE(r, 0);
            EXPECT_LE(r, 1);
            if (shift <= 0) EXPECT_EQ(r, 1) << "a day before the last review counts as that day";
            for (Rating rating : {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy}) {
                const MemoryState next = scheduler.Review(state, day, rating);
                ExpectSound(next, state.lastReviewDay);
                if (shift < 0) {
                    EXPECT_EQ(next.lastReviewDay, state.lastReviewDay);
                    EXPECT_EQ(next, scheduler.Review(state, state.lastReviewDay, rating))
                        << "a clock set back reviews as on the last review's day";
                }
                // The clock put right again: the next review still works from a sound state.
                ExpectSound(scheduler.Review(next, next.dueDay, Rating::Good), next.lastReviewDay);
            }
        }
    }
}

TEST(FsrsScheduler, TheTargetRetentionIsSettableAndChecked) {
    FsrsParameters strict;
    strict.targetRetention = 0.97;
    FsrsParameters loose;
    loose.targetRetention = 0.8;
    const MemoryState start = FsrsScheduler().Review({}, 0, Rating::Easy);
    const MemoryState strictNext = FsrsScheduler(strict).Review(start, start.dueDay, Rating::Good);
    const MemoryState looseNext = FsrsScheduler(loose).Review(start, start.dueDay, Rating::Good);
    EXPECT_LT(strictNext.dueDay, looseNext.dueDay);
    EXPECT_NEAR(FsrsScheduler().ForgettingCurve(start.stability, start.stability), 0.9, 1e-9);

    for (double bad : {0.0, -0.5, 1.5, std::nan("")}) {
        FsrsParameters parameters;
        parameters.targetRetention = bad;
        EXPECT_THROW(FsrsScheduler{parameters}, std::invalid_argument) << bad;
    }
}

}  // namespace
