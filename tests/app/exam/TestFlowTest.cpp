#include "app/exam/TestFlow.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using namespace std::chrono;
using GradeData::ExamData;
using GradeData::ExamDataGroup;
using GradeProgress::Exam;
using Testing::ProgressFixture;
using UI::TestMode::TestFlow;
using Phase = TestFlow::Phase;

const std::array<std::string, 10> KANJI = {"愛", "案", "以", "衣", "位", "囲", "胃", "印", "英", "栄"};
const std::array<std::string, 10> READINGS = {"あい", "あん", "い", "ころも", "くらい",
                                              "かこむ", "い", "しるし", "えい", "さかえる"};

std::vector<ExamDataGroup> LessonProblems() {
    std::vector<ExamDataGroup> problems;
    for (size_t p = 0; p < KANJI.size(); ++p) {
        auto kanji = std::make_shared<ExamData>();
        kanji->SetName(KANJI[p]);
        auto yomi = std::make_shared<ExamData>();
        yomi->SetName(READINGS[p]);
        problems.emplace_back(kanji, yomi);
    }
    return problems;
}

constexpr year_month_day TODAY = 2026y / December / 23;

class TestFlowTest : public ProgressFixture {
protected:
    // Answers the problem shown and ends the pause: a kanji right or wrong, or a reading with
    // every character right or wrong.
    static void AnswerShown(TestFlow& flow, bool isCorrect) {
        if (flow.isReadingHalf()) {
            while (flow.phase() == Phase::Answering) ASSERT_TRUE(flow.AnswerCharacter(isCorrect));
        } else {
            ASSERT_TRUE(flow.AnswerKanji(isCorrect));
        }
        if (flow.phase() == Phase::Feedback) {
            ASSERT_TRUE(flow.NextProblem());
        }
    }
    static void AnswerAll(TestFlow& flow, bool isCorrect) {
        for (int k = 0; k < TestFlow::PROBLEM_COUNT && flow.phase() != Phase::Finished; ++k) AnswerShown(flow, isCorrect);
        ASSERT_EQ(flow.phase(), Phase::Finished);
    }

    std::string Key(const std::string& suffix, int slot = 0, bool tsuika = false) {
        return GradeProgress::ExamScore::KeyStem(3, 0, tsuika, slot) + suffix;
    }
};

TEST_F(TestFlowTest, AFreshAttemptStoresItsOrderAndOpensOnTheFirstKanjiProblem) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);

    const std::set<int> positions(flow.order().begin(), flow.order().end());
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(store().GetString("exam_random_index:3_-_0:0"), Exam::OrderText(flow.order()));
    EXPECT_EQ(flow.phase(), Phase::Answering);
    EXPECT_FALSE(flow.isReadingHalf());
    EXPECT_EQ(flow.problem().number(), 1);
    EXPECT_EQ(flow.problem().position, flow.order()[0]);
    EXPECT_EQ(flow.expectedAnswer(), KANJI[flow.order()[0]]);
    EXPECT_TRUE(flow.RecordedAnswers().empty());
}

TEST_F(TestFlowTest, EachAnswerIsStoredAtOnceUnderItsIndexWithCountAndDate) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    const int p = flow.problem().position;

    const auto answer = flow.AnswerKanji(false);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->problem.scoreIndex(), p);
    EXPECT_FALSE(answer->isLast);
    // Stored before the pause ends: a kill now loses nothing.
    EXPECT_EQ(store().GetInt(Key(": problem")), 1);
    EXPECT_EQ(store().GetInt(Key(":" + std::to_string(p)), -1), 0);
    EXPECT_EQ(store().GetInt(Key(":day")), 23);
    EXPECT_EQ(store().GetInt(Key(":month")), 12);

    ASSERT_TRUE(flow.NextProblem());
    AnswerShown(flow, true);
    EXPECT_EQ(store().GetInt(Key(":" + std::to_string(flow.order()[1]))), 1);
    EXPECT_EQ(store().GetInt(Key(": problem")), 2);
}

// The recorder makes each answer one operation with writes of its own (the answer's review).
TEST_F(TestFlowTest, TheRecorderStoresEachAnswerInOneTransactionWithItsOwnWrites) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    struct Seen {
        int scoreIndex;
        bool isCorrect, isSkip;
    };
    std::vector<Seen> seen;
    bool failWrites = false;
    flow.SetRecorder([&](const TestFlow::Problem& problem, bool isCorrect, bool isSkip, const TestFlow::AnswerStore& answer) {
        seen.push_back({problem.scoreIndex(), isCorrect, isSkip});
        answer({[&] { return store().SetInt("review." + std::to_string(problem.scoreIndex()), 1) && !failWrites; }, {}});
    });
    flow.Start(TODAY);
    const int first = flow.problem().position;
    ASSERT_TRUE(flow.AnswerKanji(true));
    EXPECT_EQ(store().GetInt(Key(":" + std::to_string(first))), 1);
    EXPECT_EQ(store().GetInt("review." + std::to_string(first)), 1);

    ASSERT_TRUE(flow.NextProblem());
    const int second = flow.problem().position;
    failWrites = true;
    Engine::LogCapture capture;
    ASSERT_TRUE(flow.Skip());
    // Writes that fail take the answer with them: neither is stored.
    EXPECT_FALSE(store().HasKey("review." + std::to_string(second)));
    EXPECT_EQ(store().GetInt(Key(": problem")), 1);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "could not be stored"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].scoreIndex, first);
    EXPECT_TRUE(seen[0].isCorrect);
    EXPECT_FALSE(seen[1].isCorrect);
    EXPECT_TRUE(seen[1].isSkip);
}

TEST_F(TestFlowTest, NineKanjiRightAndOneReadingSkippedScoreNinetyWithBothListsInAnswerOrder) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    const auto order = flow.order();

    for (int k = 0; k < 10; ++k) AnswerShown(flow, k != 4);
    EXPECT_TRUE(flow.isReadingHalf());
    EXPECT_EQ(flow.problem().number(), 11);
    EXPECT_EQ(flow.problem().position, order[0]);
    for (int k = 10; k < 20; ++k) {
        if (k == 17) {
            const auto skipped = flow.Skip();
            ASSERT_TRUE(skipped);
            EXPECT_TRUE(skipped->isSkip);
            EXPECT_FALSE(skipped->isCorrect);
            ASSERT_TRUE(flow.NextProblem());
        } else {
            AnswerShown(flow, true);
        }
    }

    EXPECT_EQ(flow.phase(), Phase::Finished);
    const TestFlow::Result result = flow.GetResult();
    EXPECT_EQ(result.score, 90);
    EXPECT_EQ(result.date, "12月23日");
    EXPECT_EQ(result.wrongKanji, KANJI[order[4]]);
    EXPECT_EQ(result.wrongYomi, KANJI[order[7]]);
    EXPECT_EQ(store().GetInt(Key(": problem")), 20);
    EXPECT_EQ(store().GetInt(Key(":" + std::to_string(10 + order[7])), -1), 0);
    // The attempt's order ends with it.
    EXPECT_EQ(store().GetString("exam_random_index:3_-_0:0", "missing"), "");
}

TEST_F(TestFlowTest, AWrongKanjiAndAWrongReadingOfTheSameKanjiPutItInBothLists) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    const int first = flow.order()[0];
    AnswerShown(flow, false);
    for (int k = 1; k < 10; ++k) AnswerShown(flow, true);
    AnswerShown(flow, false);
    AnswerAll(flow, true);
    EXPECT_EQ(flow.GetResult().score, 90);
    EXPECT_EQ(flow.GetResult().wrongKanji, KANJI[first]);
    EXPECT_EQ(flow.GetResult().wrongYomi, KANJI[first]);
}

TEST_F(TestFlowTest, AllRightScoresAHundredWithEmptyLists) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    AnswerAll(flow, true);
    EXPECT_EQ(flow.GetResult().score, 100);
    EXPECT_EQ(flow.GetResult().wrongKanji, "");
    EXPECT_EQ(flow.GetResult().wrongYomi, "");
}

TEST_F(TestFlowTest, AReadingWithOneWrongCharacterIsAskedToItsEndAndWrongAsAWhole) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    for (int k = 0; k < 10; ++k) AnswerShown(flow, true);
    // Find a reading of at least two characters by answering the shorter ones.
    while (flow.readingCharacters().size() < 2) AnswerShown(flow, true);
    const int count = static_cast<int>(flow.readingCharacters().size());

    const auto first = flow.AnswerCharacter(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->index, 0);
    EXPECT_FALSE(first->answer);
    for (int c = 1; c < count - 1; ++c) ASSERT_FALSE(flow.AnswerCharacter(true)->answer);
    const auto last = flow.AnswerCharacter(true);
    ASSERT_TRUE(last && last->answer);
    EXPECT_EQ(last->index, count - 1);
    EXPECT_FALSE(last->answer->isCorrect);
    EXPECT_EQ(flow.phase(), Phase::Feedback);
}

TEST_F(TestFlowTest, EraseStepsBackOneCharacterAndAtTheFirstDoesNothing) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    EXPECT_FALSE(flow.EraseCharacter());  // kanji half
    for (int k = 0; k < 10; ++k) AnswerShown(flow, true);
    while (flow.readingCharacters().size() < 2) AnswerShown(flow, true);

    EXPECT_FALSE(flow.EraseCharacter());
    ASSERT_TRUE(flow.AnswerCharacter(true));
    EXPECT_EQ(flow.yomiCounter(), 1);
    EXPECT_EQ(flow.EraseCharacter(), 0);
    EXPECT_EQ(flow.yomiCounter(), 0);
    EXPECT_FALSE(flow.yomiCorrect()[0]);
    EXPECT_FALSE(flow.EraseCharacter());
}

TEST_F(TestFlowTest, NothingIsJudgedDuringThePauseOrAfterTheLastAnswer) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    ASSERT_TRUE(flow.AnswerKanji(true));
    EXPECT_FALSE(flow.AnswerKanji(true));
    EXPECT_FALSE(flow.AnswerCharacter(true));
    EXPECT_FALSE(flow.Skip());
    EXPECT_FALSE(flow.EraseCharacter());
    EXPECT_EQ(store().GetInt(Key(": problem")), 1);

    ASSERT_TRUE(flow.NextProblem());
    EXPECT_FALSE(flow.NextProblem());
    EXPECT_FALSE(flow.AnswerCharacter(true));  // a kanji problem takes no reading character

    AnswerAll(flow, true);
    EXPECT_FALSE(flow.AnswerKanji(true));
    EXPECT_FALSE(flow.AnswerCharacter(true));
    EXPECT_FALSE(flow.Skip());
    EXPECT_FALSE(flow.NextProblem());
    EXPECT_EQ(flow.problem().number(), 20);
    EXPECT_EQ(store().GetInt(Key(": problem")), 20);
}

TEST_F(TestFlowTest, ThePinDuringThePauseActsOnTheProblemShown) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    const int shown = flow.order()[0];
    ASSERT_TRUE(flow.AnswerKanji(false));
    flow.SetPinned(true);
    EXPECT_TRUE(flow.isPinned());
    EXPECT_EQ(store().GetInt("Falseexam_pinned:3_-_0--" + std::to_string(shown)), 1);
    EXPECT_FALSE(store().HasKey("Falseexam_pinned:3_-_0--" + std::to_string(flow.order()[1])));
    ASSERT_TRUE(flow.NextProblem());
    EXPECT_FALSE(flow.isPinned());

    // After the last answer the pin still names the last problem shown.
    AnswerAll(flow, true);
    flow.SetPinned(true);
    EXPECT_EQ(store().GetInt("Falseexam_pinned:3_-_0--" + std::to_string(flow.order()[9])), 1);
}

TEST_F(TestFlowTest, LeftAfterThirteenAnswersItResumesAtProblemFourteenInTheSameOrder) {
    std::array<int, 10> order{};
    std::vector<bool> given;
    {
        Exam exam(3, 0, false);
        TestFlow flow(exam, LessonProblems());
        flow.Start(TODAY);
        order = flow.order();
        for (int k = 0; k < 13; ++k) {
            given.push_back(k % 3 != 0);
            AnswerShown(flow, given.back());
        }
    }
    // The app is started again: the record is read back from the store.
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    EXPECT_EQ(flow.order(), order);
    EXPECT_EQ(flow.problem().number(), 14);
    EXPECT_TRUE(flow.isReadingHalf());
    EXPECT_EQ(flow.problem().position, order[3]);
    EXPECT_EQ(flow.RecordedAnswers(), given);
    // The reading half works from its first judged character on.
    ASSERT_TRUE(flow.AnswerCharacter(true));
    AnswerAll(flow, true);
    EXPECT_EQ(store().GetInt(Key(": problem")), 20);
    EXPECT_EQ(flow.GetResult().score, 5 * (20 - 5));
}

TEST_F(TestFlowTest, AKillBetweenTwoAnswersResumesAtTheFirstUnansweredWithoutCountingTwice) {
    for (int answered : {1, 9, 10, 11, 19}) {
        SCOPED_TRACE(answered);
        store().DeleteAll();
        {
            Exam exam(3, 0, false);
            TestFlow flow(exam, LessonProblems());
            flow.Start(TODAY);
            for (int k = 0; k < answered; ++k) AnswerShown(flow, true);
            // Killed in the middle of the next reading: its judged characters are not kept.
            if (flow.isReadingHalf() && flow.readingCharacters().size() > 1) flow.AnswerCharacter(true);
        }
        Exam exam(3, 0, false);
        TestFlow flow(exam, LessonProblems());
        flow.Start(TODAY);
        EXPECT_EQ(flow.problem().number(), answered + 1);
        EXPECT_EQ(flow.yomiCounter(), 0);
        EXPECT_EQ(flow.readingCharacters().size(), flow.isReadingHalf() ? flow.pair().yomiData->answer.size() / 3 : 0u);
        EXPECT_EQ(store().GetInt(Key(": problem")), answered);
        AnswerAll(flow, true);
        EXPECT_EQ(flow.GetResult().score, 100);
    }
}

TEST_F(TestFlowTest, ARetryStartsTheNextSlotWithANewOrderAndAnEmptyBoard) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    AnswerAll(flow, true);

    exam.InitScore();  // what the rebuild of the grade's records does for this test
    flow.Start(TODAY);
    EXPECT_EQ(exam.scoreRecorded, 1);
    EXPECT_EQ(flow.problem().number(), 1);
    EXPECT_TRUE(flow.RecordedAnswers().empty());
    EXPECT_EQ(store().GetString("exam_random_index:3_-_0:1"), Exam::OrderText(flow.order()));
    AnswerShown(flow, false);
    EXPECT_EQ(store().GetInt(Key(": problem", 1)), 1);
    EXPECT_EQ(store().GetInt(Key(": problem", 0)), 20);
}

TEST_F(TestFlowTest, TheSixthFinishedAttemptDropsTheOldest) {
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    // Attempts scoring 50, 60, 70, 80, 90, then 100.
    for (int attempt = 0; attempt < 6; ++attempt) {
        flow.Start(TODAY);
        int wrong = 2 * (5 - attempt);
        for (int k = 0; k < TestFlow::PROBLEM_COUNT && flow.phase() != Phase::Finished; ++k) AnswerShown(flow, wrong-- <= 0);
        exam.InitScore();
    }
    EXPECT_EQ(exam.scoreRecorded, 4);
    std::vector<std::string> scores;
    for (const auto& info : exam.GetScoreDetailInfo()) scores.push_back(info.score);
    EXPECT_EQ(scores, (std::vector<std::string>{"100", "90", "80", "70"}));
    EXPECT_EQ(store().GetInt(Key(": problem", 4)), 0);
    flow.Start(TODAY);
    EXPECT_EQ(flow.problem().number(), 1);
}

TEST_F(TestFlowTest, TheAdditionalTestKeepsItsKeysApart) {
    Exam exam(3, 0, true);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    EXPECT_EQ(store().GetString("tsuika: exam_random_index:3_-_0:0"), Exam::OrderText(flow.order()));
    AnswerShown(flow, true);
    flow.SetPinned(true);
    EXPECT_EQ(store().GetInt(Key(": problem", 0, true)), 1);
    EXPECT_EQ(store().GetInt("Trueexam_pinned:3_-_0--" + std::to_string(flow.problem().position)), 1);
    EXPECT_FALSE(store().HasKey(Key(": problem")));
    EXPECT_FALSE(store().HasKey("exam_random_index:3_-_0:0"));
}

TEST_F(TestFlowTest, AStoredOrderThatIsNotTenDistinctNumbersIsReplaced) {
    for (const std::string bad : {"1 2 3", "0 1 2 3 4 5 6 7 8 8", "0 1 2 3 4 5 6 7 8 x", "0 1 2 3 4 5 6 7 8 9 1"}) {
        SCOPED_TRACE(bad);
        store().SetString("exam_random_index:3_-_0:0", bad);
        Exam exam(3, 0, false);
        TestFlow flow(exam, LessonProblems());
        flow.Start(TODAY);
        const std::set<int> positions(flow.order().begin(), flow.order().end());
        EXPECT_EQ(positions.size(), 10u);
        EXPECT_EQ(store().GetString("exam_random_index:3_-_0:0"), Exam::OrderText(flow.order()));
    }
}

TEST_F(TestFlowTest, BadStoredValuesAreReadSafely) {
    // A count that is text, answers that are neither 0 nor 1, a day and month out of range.
    store().SetString(Key(": problem"), "thirteen");
    store().SetInt(Key(":0"), 7);
    store().SetInt(Key(":day"), 45);
    store().SetInt(Key(":month"), -3);
    Engine::LogCapture log;
    Exam exam(3, 0, false);
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    EXPECT_EQ(flow.problem().number(), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "day 45"));

    // A count above twenty is read as a finished attempt, which the next slot follows.
    store().SetInt(Key(": problem"), 99);
    Exam counted(3, 0, false);
    EXPECT_EQ(counted.scoreRecorded, 1);
}

TEST_F(TestFlowTest, AFinishedSlotAfterAnUnfinishedOneStartsAfresh) {
    // Slot 0 unfinished, slot 1 finished: the current slot (1) cannot hold a new attempt as is.
    store().SetInt(Key(": problem", 0), 3);
    store().SetInt(Key(": problem", 1), 20);
    Exam exam(3, 0, false);
    ASSERT_EQ(exam.scoreRecorded, 1);
    Engine::LogCapture log;
    TestFlow flow(exam, LessonProblems());
    flow.Start(TODAY);
    EXPECT_EQ(flow.phase(), Phase::Answering);
    EXPECT_EQ(flow.problem().number(), 1);
    EXPECT_EQ(store().GetInt(Key(": problem", 1)), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "already holds a finished attempt"));
}

TEST_F(TestFlowTest, ProblemsThatCannotMakeATestAreNamed) {
    EXPECT_EQ(TestFlow::Validate(LessonProblems()), "");
    // The last lesson of the grade has two kanji: its other eight pairs are empty.
    auto shortLesson = LessonProblems();
    for (size_t p = 2; p < shortLesson.size(); ++p) shortLesson[p] = ExamDataGroup();
    EXPECT_EQ(TestFlow::Validate(shortLesson), "kanji 2 has no kanji problem");
    auto noReading = LessonProblems();
    noReading[5].yomiData->SetName("");
    EXPECT_EQ(TestFlow::Validate(noReading), "kanji 5 has no reading problem");
    EXPECT_EQ(TestFlow::Validate({}), "a test needs 10 problem pairs, 0 were given");
}

TEST(WrongListTextTest, KanjiAreListedOneByOne) {
    EXPECT_EQ(TestFlow::WrongListText("案栄"), "案、栄");
    EXPECT_EQ(TestFlow::WrongListText("以"), "以");
    EXPECT_EQ(TestFlow::WrongListText("愛案以"), "愛、案、以");
    EXPECT_EQ(TestFlow::WrongListText(""), "なし");
}

TEST(ScoreBandTest, MedalAndLineFollowTheScore) {
    const std::vector<std::pair<int, int>> cases = {{100, 3}, {95, 2}, {90, 2}, {85, 1}, {80, 1}, {75, 0}, {0, 0}};
    for (const auto& [score, band] : cases) EXPECT_EQ(TestFlow::ScoreBand(score), band) << score;
}

}  // namespace
