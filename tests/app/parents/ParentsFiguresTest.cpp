/*
 * Pins the arithmetic behind the figures for parents: which kanji count as weak, the top value of
 * an axis, seconds as minutes, and totals over the last days. Weakest, AxisTop and Minutes are
 * plain functions of their input, while ParentsFigures and LessonFigures answer from the fields a
 * test has filled in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/parents/ParentsFigures.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Parents;

TEST(ParentsFigures, WeakestAreTheMostWrongFirstAndNeverTheUnmissed) {
    std::vector<WeakKanji> all;
    // With i % 5 wrong answers, kanji 0, 5 and 10 have none; that leaves 11 candidates, so the
    // default limit of 10 drops one of those missed once.
    for (int i = 0; i < 14; ++i) all.push_back({i / 10, i % 10, "k" + std::to_string(i), i % 5});
    const std::vector<WeakKanji> weakest = Weakest(all);
    ASSERT_EQ(weakest.size(), 10u);
    // Four wrong answers first, in the order of the grade on a tie; no kanji with none.
    EXPECT_EQ(weakest[0].name, "k4");
    EXPECT_EQ(weakest[1].name, "k9");
    EXPECT_EQ(weakest[2].name, "k3");
    for (size_t i = 1; i < weakest.size(); ++i) EXPECT_GE(weakest[i - 1].wrong, weakest[i].wrong);
    for (const WeakKanji& k : weakest) EXPECT_GT(k.wrong, 0) << k.name;
    EXPECT_TRUE(Weakest({{0, 0, "a", 0}, {0, 1, "b", -2}}).empty());
    EXPECT_EQ(Weakest(all, 3).size(), 3u);
}

TEST(ParentsFigures, WhereTodaysReviewKnowsAKanjiTheLowestRecallComesFirst) {
    // recall80wrong1 and recall80 tie at 0.8 and the wrong answer decides; wrong3 has no recall
    // and follows those that have one.
    const std::vector<WeakKanji> all{
        {0, 0, "wrong3", 3, std::nullopt}, {0, 1, "recall95", 0, 0.95}, {0, 2, "recall50", 0, 0.5},
        {0, 3, "recall80wrong1", 1, 0.8},  {0, 4, "never", 0, std::nullopt}, {0, 5, "recall80", 0, 0.8},
    };
    std::string order;
    for (const WeakKanji& k : Weakest(all)) order += k.name + " ";
    // Remembered well enough (95 % over the 90 % target) and never missed: not weak.
    EXPECT_EQ(order, "recall50 recall80wrong1 recall80 wrong3 ");
}

TEST(ParentsFigures, AxisTopIsTheNextRoundStep) {
    struct Case {
        int largest;
        int top;
    };
    // Tops are 1, 2 or 5 times a power of ten: 11 goes up to 20, 45 to 50, 51 to 100. A value
    // already on a step, such as 10, stays, and zero or less gives 0.
    for (const Case& c : {Case{0, 0}, Case{-4, 0}, Case{1, 1}, Case{3, 5}, Case{7, 10}, Case{10, 10}, Case{11, 20}, Case{45, 50},
                          Case{51, 100}, Case{180, 200}, Case{1440, 2000}})
        EXPECT_EQ(AxisTop(c.largest), c.top) << c.largest;
}

TEST(ParentsFigures, MinutesRoundToTheNearestAndNeverGoBelowNothing) {
    struct Case {
        int seconds;
        int minutes;
    };
    for (const Case& c : {Case{0, 0}, Case{29, 0}, Case{30, 1}, Case{89, 1}, Case{90, 2}, Case{-100, 0}, Case{3600, 60}})
        EXPECT_EQ(Minutes(c.seconds), c.minutes) << c.seconds;
}

TEST(ParentsFigures, LastDaysAndTotalsKeepToThePeriod) {
    ParentsFigures figures;
    // Day 100 + d holds d minutes and one clear when d is odd: the last seven, d = 23 to 29, have
    // four odd values.
    for (int d = 0; d < ParentsFigures::MONTH_DAYS; ++d) figures.days.push_back({100 + d, 60 * d, d % 2});
    const std::vector<DayFigures> week = figures.LastDays(ParentsFigures::WEEK_DAYS);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.front().day, 123);
    EXPECT_EQ(week.back().day, 129);
    EXPECT_EQ(figures.TotalSeconds(7), 60 * (23 + 24 + 25 + 26 + 27 + 28 + 29));
    EXPECT_EQ(figures.TotalCleared(7), 4);
    // A period longer than the days held gives the 30 there are.
    EXPECT_EQ(figures.LastDays(90).size(), 30u);
    EXPECT_TRUE(figures.LastDays(-1).empty());
    EXPECT_TRUE(ParentsFigures{}.LastDays(7).empty());
}

TEST(ParentsFigures, ALessonIsOpenedByAClearOrATest) {
    LessonFigures lesson;
    EXPECT_FALSE(lesson.Opened());
    lesson.cleared[2] = 1;
    EXPECT_TRUE(lesson.Opened());
    LessonFigures tested;
    tested.scores[1] = {85};
    EXPECT_TRUE(tested.Opened());
}

}  // namespace
