#include "app/progress/Exam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/progress/ExamContent.h"
#include "engine/log/Log.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::GradeProgress;
using Tarvesk::Omblen::Stelvane::Testing::ProgressFixture;
using namespace std::chrono;

class ExamTest : public ProgressFixture {
protected:
    // One whole attempt of the test's current slot with `right` right answers, then a fresh read.
    static void FinishAttempt(Exam& exam, int right, year_month_day day = 2026y / December / 28) {
        exam.SetDate(day);
        for (int n = 0; n < ExamScore::PROBLEM_COUNT; ++n) exam.SetScoreProgress(n, n < right);
        exam.InitScore();
    }
};

TEST_F(ExamTest, ATestNeverTaken) {
    Exam exam(3, 4, false);
    EXPECT_EQ(exam.scoreRecorded, 0);
    EXPECT_EQ(exam.GetCurrentExamProgress(), 0);
    EXPECT_EQ(exam.GetHighestScore(), 0);
    EXPECT_TRUE(exam.GetScoreDetailInfo().empty());
    EXPECT_TRUE(exam.keyRandom().ends_with(":0"));
    EXPECT_EQ(exam.GetCurrentScore().date(), "00月00日");
}

TEST_F(ExamTest, OneFullAttemptIsScoredAndCounted) {
    Exam exam(3, 4, false);
    FinishAttempt(exam, 17);
    EXPECT_EQ(exam.scoreRecorded, 1);
    EXPECT_EQ(exam.GetHighestScore(), 85);
    EXPECT_EQ(exam.keyRandom(), "exam_random_index:3_-_4:1");
    auto infos = exam.GetScoreDetailInfo();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].score, "85");
    EXPECT_EQ(infos[0].date, "12月28日");
    EXPECT_EQ(infos[0].ToString(), "Date: 12月28日, score: 85");
    EXPECT_EQ(store().GetInt("exam3_-_4_-_0: problem"), 20);
    EXPECT_EQ(store().GetInt("exam3_-_4_-_0:16"), 1);
    EXPECT_EQ(store().GetInt("exam3_-_4_-_0:17"), 0);
    EXPECT_EQ(store().GetInt("exam3_-_4_-_0:day"), 28);
    EXPECT_EQ(store().GetInt("exam3_-_4_-_0:month"), 12);
    EXPECT_FALSE(store().HasKey("tsuika: exam3_-_4_-_0: problem"));
}

TEST_F(ExamTest, AStoppedAttemptHasNoScoreYet) {
    Exam exam(3, 4, true);
    for (int n = 0; n < 12; ++n) exam.SetScoreProgress(n, true);
    exam.InitScore();
    EXPECT_EQ(exam.scoreRecorded, 0);
    EXPECT_EQ(exam.GetCurrentScore().scoreValue(), 0);
    EXPECT_EQ(exam.GetCurrentExamProgress(), 12);
    EXPECT_TRUE(exam.GetScoreDetailInfo().empty());
}

TEST_F(ExamTest, FiveFinishedAttemptsKeepTheLatestFour) {
    Exam exam(3, 2, false);
    const int rights[] = {12, 14, 16, 18, 20};  // 60, 70, 80, 90, 100
    for (int i = 0; i < 4; ++i) FinishAttempt(exam, rights[i], 2026y / month(i + 1) / day(i + 1));
    EXPECT_EQ(exam.scoreRecorded, 4);
    // The fifth attempt fills slot 4; the next read drops the oldest.
    exam.SetDate(2026y / May / 5);
    for (int n = 0; n < 20; ++n) exam.SetScoreProgress(n, n < rights[4]);
    Engine::LogCapture capture;
    exam.InitScore();

    EXPECT_EQ(exam.scoreRecorded, 4);
    const int expected[] = {70, 80, 90, 100, 0};
    const char* dates[] = {"02月02日", "03月03日", "04月04日", "05月05日", "00月00日"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(exam.scores()[i].scoreValue(), expected[i]) << i;
        EXPECT_EQ(exam.scores()[i].index(), i);
        EXPECT_EQ(exam.scores()[i].date(), dates[i]);
    }
    EXPECT_EQ(exam.GetCurrentExamProgress(), 0);
    EXPECT_EQ(store().GetInt("exam3_-_2_-_4: problem", -1), 0);
    EXPECT_EQ(store().GetInt("exam3_-_2_-_4:day", -1), 0);
    EXPECT_EQ(store().GetInt("exam3_-_2_-_3:day"), 5);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Move score from index 1 to 0"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Deleting progress at[3][2][4][false]"));

    // What was stored reads back the same in a new record.
    Exam reread(3, 2, false);
    EXPECT_EQ(reread.scoreRecorded, 4);
    EXPECT_EQ(reread.GetScoreDetailInfo().size(), 4u);
    EXPECT_EQ(reread.GetScoreDetailInfo().front().score, "100");
    EXPECT_EQ(reread.GetHighestScore(), 100);
}

TEST_F(ExamTest, AnswerCountStopsAtTwenty) {
    ExamScore slot(3, 1, false, 0);
    for (int n = 0; n < 20; ++n) slot.SetProblemScore(n, true);
    slot.SetProblemScore(3, false);
    EXPECT_EQ(slot.answeredProblem, 20);
    EXPECT_EQ(slot.scoreValue(), 95);

    Engine::LogCapture capture;
    slot.SetProblemScore(20, true);
    slot.SetProblemScore(-1, true);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "the answer is not recorded"), 2u);
    EXPECT_EQ(slot.answeredProblem, 20);
}

TEST_F(ExamTest, StoredAnswerCountsOutsideTheRangeAreClamped) {
    for (auto [stored, read] : {std::pair{21, 20}, std::pair{1000000, 20}, std::pair{-3, 0}}) {
        store().SetInt("exam3_-_6_-_0: problem", stored);
        Engine::LogCapture capture;
        Exam exam(3, 6, false);
        EXPECT_EQ(exam.scores()[0].answeredProblem, read) << stored;
        EXPECT_EQ(exam.scoreRecorded, read == 20 ? 1 : 0);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "is outside 0–20")) << stored;
    }
}

TEST_F(ExamTest, AnswersCountOnlyOnceAProblemIsAnswered) {
    store().SetInt("exam3_-_6_-_0:4", 1);
    ExamScore unanswered(3, 6, false, 0);
    EXPECT_FALSE(unanswered.GetScores()[4]);
    store().SetInt("exam3_-_6_-_0: problem", 5);
    ExamScore answered(3, 6, false, 0);
    EXPECT_TRUE(answered.GetScores()[4]);
    EXPECT_EQ(answered.answeredProblem, 5);
}

TEST_F(ExamTest, PinsBelongToOneTestAndKind) {
    Exam test5(3, 5, false);
    test5.SetPinnedStatus(3, true);
    EXPECT_EQ(store().GetInt("Falseexam_pinned:3_-_5--3"), 1);
    for (auto [id, tsuika] : {std::pair{5, true}, std::pair{4, false}, std::pair{6, false}}) {
        Exam other(3, id, tsuika);
        EXPECT_FALSE(other.isPinned[3]) << id << tsuika;
    }
    Exam again(3, 5, false);
    EXPECT_TRUE(again.isPinned[3]);
    EXPECT_EQ(std::count(again.isPinned.begin(), again.isPinned.end(), true), 1);

    again.isPinned.fill(true);
    again.SavePinnedStatus();
    Exam all(3, 5, false);
    EXPECT_EQ(std::count(all.isPinned.begin(), all.isPinned.end(), true), 10);

    Engine::LogCapture capture;
    all.SetPinnedStatus(10, true);
    all.SavePinnedStatus(-2);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "pins are 0–9"), 2u);
}

TEST_F(ExamTest, DeletingATestClearsItsAttemptsAndPins) {
    Exam exam(3, 8, true);
    FinishAttempt(exam, 10);
    FinishAttempt(exam, 20);
    exam.SetPinnedStatus(0, true);
    exam.SetScoreProgress(0, true);
    Exam otherKind(3, 8, false);
    FinishAttempt(otherKind, 5);

    exam.DeleteProgress();
    for (int slot = 0; slot < 5; ++slot) {
        const std::string stem = ExamScore::KeyStem(3, 8, true, slot);
        EXPECT_EQ(store().GetInt(stem + ": problem", -1), 0) << slot;
        EXPECT_FALSE(store().HasKey(stem + ":day"));
        EXPECT_FALSE(store().HasKey(stem + ":0"));
    }
    EXPECT_FALSE(store().HasKey("Trueexam_pinned:3_-_8--0"));
    exam.InitScore();
    EXPECT_EQ(exam.scoreRecorded, 0);
    EXPECT_EQ(exam.GetHighestScore(), 0);
    EXPECT_FALSE(exam.isPinned[0]);
    Exam untouched(3, 8, false);
    EXPECT_EQ(untouched.GetHighestScore(), 25);
}

TEST_F(ExamTest, ProblemOrderIsDrawnOnceAndKept) {
    Exam exam(3, 9, false);
    Engine::LogCapture capture;
    auto order = exam.LoadRandomOrder();
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const std::string stored = store().GetString("exam_random_index:3_-_9:0");
    EXPECT_EQ(stored, Exam::OrderText(order));
    EXPECT_EQ(stored.size(), 19u);

    EXPECT_EQ(exam.LoadRandomOrder(), order);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Already saved:\n" + stored));

    store().SetString("exam_random_index:3_-_9:0", "3 0 7 1 9 2 8 5 4 6");
    EXPECT_EQ(exam.LoadRandomOrder(), (std::array<int, 10>{3, 0, 7, 1, 9, 2, 8, 5, 4, 6}));
    EXPECT_EQ(Exam::OrderText({3, 0, 7, 1, 9, 2, 8, 5, 4, 6}), "3 0 7 1 9 2 8 5 4 6");

    exam.ClearRandomOrder();
    EXPECT_EQ(store().GetString("exam_random_index:3_-_9:0", "missing"), "");
    exam.LoadRandomOrder();
    EXPECT_EQ(store().GetString("exam_random_index:3_-_9:0").size(), 19u);
}

TEST_F(ExamTest, AStoredOrderThatIsNotTenNumbersIsRedrawn) {
    Exam exam(3, 9, true);
    for (const char* bad : {"0 1 2 3 4 5 6 7 8", "0 1 2 3 4 5 6 7 8 9 0", "0 1 2 3 4 5 6 7 8 8", "0 1 2 3 4 5 6 7 8 10",
                            "a b c d e f g h i j", "0,1,2,3,4,5,6,7,8,9", "-1 1 2 3 4 5 6 7 8 9", " "}) {
        store().SetString(exam.keyRandom(), bad);
        Engine::LogCapture capture;
        auto order = exam.LoadRandomOrder();
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << bad;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "is not the ten numbers 0–9")) << bad;
        EXPECT_NE(store().GetString(exam.keyRandom()), bad);
    }
}

TEST_F(ExamTest, TestKindProgressIsTheMeanOfTheBestScores) {
    ExamContent tests(3, 0);
    ASSERT_EQ(tests.exams.size(), 20u);
    EXPECT_FLOAT_EQ(tests.GetProgress(), 0.0f);
    FinishAttempt(tests.exams[0], 20);
    FinishAttempt(tests.exams[1], 19);
    // (100 + 95) / 20 in whole points is 9.
    EXPECT_FLOAT_EQ(tests.GetProgress(), 0.09f);
    EXPECT_FLOAT_EQ(ExamContent().GetProgress(), 0.0f);
}

}  // namespace
