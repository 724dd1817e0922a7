#include "app/drill/LessonRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill;

TEST(LessonRulesTest, LastLessonOfTheLongGradesIsShort) {
    EXPECT_EQ(LessonRules::ClearListLength(3, 20, 202), 2);
    EXPECT_EQ(LessonRules::ClearListLength(3, 19, 202), 10);
    EXPECT_EQ(LessonRules::ClearListLength(3, 0, 202), 10);
    // Grades 0–2 keep ten entries in every lesson.
    EXPECT_EQ(LessonRules::ClearListLength(2, 20, 202), 10);
    EXPECT_EQ(LessonRules::ClearListLength(5, 19, 191), 1);
}

TEST(LessonRulesTest, StrokeCountShowsAtLeastOne) {
    EXPECT_EQ(LessonRules::ShownStrokeCount(0), 1);
    EXPECT_EQ(LessonRules::ShownStrokeCount(1), 1);
    EXPECT_EQ(LessonRules::ShownStrokeCount(-2), 1);
    EXPECT_EQ(LessonRules::ShownStrokeCount(14), 14);
}

TEST(LessonRulesTest, CountsClearedWithinTheLesson) {
    const std::vector<bool> cleared{true, false, true, true};
    EXPECT_EQ(LessonRules::TotalClear(cleared, 4), 3);
    EXPECT_EQ(LessonRules::TotalClear(cleared, 2), 1);
    EXPECT_EQ(LessonRules::TotalClear(cleared, 20), 3);
    EXPECT_EQ(LessonRules::TotalClear(cleared, -1), 0);
    EXPECT_FALSE(LessonRules::IsAllClear(cleared));
    const std::vector<bool> all{true, true};
    EXPECT_TRUE(LessonRules::IsAllClear(all));
}

TEST(LessonRulesTest, FinishingTheLastUnfinishedKanjiEndsTheLessonWithoutAPageTurn) {
    std::vector<bool> list(10, true);
    list[4] = false;
    FinishOutcome outcome = LessonRules::OnKanjiFinished(list, 4);
    EXPECT_TRUE(outcome.completesLesson);
    EXPECT_FALSE(outcome.turnsPage);

    list[7] = false;
    outcome = LessonRules::OnKanjiFinished(list, 4);
    EXPECT_FALSE(outcome.completesLesson);
    EXPECT_TRUE(outcome.turnsPage);

    // Lesson 20 of two kanji: finishing the second with the first cleared ends it.
    const std::vector<bool> shortLesson{true, false};
    EXPECT_TRUE(LessonRules::OnKanjiFinished(shortLesson, 1).completesLesson);
}

}  // namespace
