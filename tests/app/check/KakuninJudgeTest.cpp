#include "app/check/KakuninJudge.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/handwrite/Recognition.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "tests/app/check/QueuedRecognizer.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::GradeData::KakuninData;
using Tarvesk::Omblen::Stelvane::Handwrite::Recognition;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::KakuninJudge;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::KanjiJudged;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::ReadingCharacterErased;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::ReadingCharacterJudged;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::ReadingJudged;
using Mode = KakuninJudge::Mode;

class KakuninJudgeTest : public testing::Test {
protected:
    KakuninJudgeTest() {
        Engine::DataPaths::SetPersistentDataPath(dir.path());
        record.name = "未";
        record.yomigana = {"はた", "がっき"};
        judge.OnDoneChecking += [this](const KanjiJudged& judged) { kanji.push_back(judged); };
        judge.OnYomiCharacterJudged += [this](const ReadingCharacterJudged& judged) { characters.push_back(judged); };
        judge.OnDoneYomiChecking += [this](const ReadingJudged& judged) { readings.push_back(judged); };
        judge.OnClearWriting += [this] { ++clears; };
        recognition.OnRecognizeHandWrite += [this](std::string text) { judge.CheckAnswer(text); };
    }

    // One written answer: `strokes` strokes that reached the recognizer.
    KakuninJudge::WrittenAnswer Written(int strokes, bool force = false, bool inaccurate = false) {
        KakuninJudge::WrittenAnswer answer;
        answer.strokesWritten = strokes;
        answer.hasInk = strokes > 0;
        answer.isForceCandidate = force;
        answer.isInaccurate = inaccurate;
        if (inaccurate) answer.lookAlikes = {"末"};
        return answer;
    }
    void ReadingPage(bool cleared = false, int tries = 0) {
        recognition.SetHiragana();
        judge.SetUpPage(Mode::Reading, record, cleared, tries, 5);
    }
    // Writes one reading character answered by `candidates`, with the kana's full stroke count.
    void WriteKana(const std::string& candidates) {
        recognizer.Push("", candidates);
        judge.Recognize(Written(std::max(1, judge.expectedStrokes())));
    }

    Engine::Testing::TempDir dir;
    CheckTesting::QueuedRecognizerScope recognizer;
    Recognition recognition{1000};
    KakuninJudge judge{recognition};
    KakuninData record;
    std::vector<KanjiJudged> kanji;
    std::vector<ReadingCharacterJudged> characters;
    std::vector<ReadingJudged> readings;
    int clears = 0;
};

TEST_F(KakuninJudgeTest, DirectModeJudgesTheTopResultOnceAndLocksThePage) {
    judge.SetUpPage(Mode::Kanji, record, false, 2, 5);
    EXPECT_EQ(judge.expectedStrokes(), 5);
    EXPECT_FALSE(judge.isInputBlocked());
    recognizer.Push("末未", "末未本");
    judge.Recognize(Written(5));
    ASSERT_EQ(kanji.size(), 1u);
    EXPECT_TRUE(kanji[0].isCorrect);
    EXPECT_EQ(kanji[0].triesToStore, -1);
    EXPECT_TRUE(judge.isInputBlocked());

    recognizer.Push("未", "未末");
    judge.Recognize(Written(5));
    EXPECT_EQ(kanji.size(), 1u) << "a judged page is not judged again before the next page";
}

TEST_F(KakuninJudgeTest, AShortWritingInDirectModeCountsOnlyAsTheTopCharacter) {
    judge.SetUpPage(Mode::Kanji, record, false, 0, 5);
    recognizer.Push("末未", "末未本");
    judge.Recognize(Written(2));
    ASSERT_EQ(kanji.size(), 1u);
    EXPECT_FALSE(kanji[0].isCorrect) << "two of five strokes, the kanji second in the result";
}

TEST_F(KakuninJudgeTest, AWrongKanjiStoresTheTryCountOfThePageSetUpPlusOne) {
    judge.SetUpPage(Mode::Kanji, record, false, 2, 5);
    recognizer.Push("本", "本木");
    judge.Recognize(Written(5));
    ASSERT_EQ(kanji.size(), 1u);
    EXPECT_FALSE(kanji[0].isCorrect);
    EXPECT_EQ(kanji[0].triesToStore, 3);
}

TEST_F(KakuninJudgeTest, AfterAResetTheNextWrongAnswerStoresOne) {
    judge.SetUpPage(Mode::Kanji, record, true, 4, 5);
    EXPECT_TRUE(judge.isInputBlocked()) << "a cleared page cannot be written on";
    EXPECT_TRUE(judge.ResetStatus(true, false));
    EXPECT_FALSE(judge.isInputBlocked());
    recognizer.Push("本", "本木");
    judge.Recognize(Written(5));
    ASSERT_EQ(kanji.size(), 1u);
    EXPECT_EQ(kanji[0].triesToStore, 1);
}

TEST_F(KakuninJudgeTest, ResetWithPendingInputOnlyClearsTheWriting) {
    judge.SetUpPage(Mode::Kanji, record, true, 4, 5);
    EXPECT_FALSE(judge.ResetStatus(true, true));
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(judge.isInputBlocked());
    EXPECT_FALSE(judge.ResetStatus(false, false)) << "the clear button resets no progress";
    EXPECT_EQ(judge.totalTry(), 4);
}

TEST_F(KakuninJudgeTest, NothingWrittenIsNeverJudged) {
    judge.SetUpPage(Mode::Kanji, record, false, 0, 5);
    Engine::LogCapture capture;
    judge.Recognize(Written(0));  // a tap: counted by the surface, nothing sent
    EXPECT_TRUE(kanji.empty());
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(recognizer.queue->recognizeCalls, 0);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "Nothing was written: not judged"));

    ReadingPage();
    judge.Recognize(Written(0));
    EXPECT_TRUE(characters.empty());
    EXPECT_EQ(judge.cursor().character, 0);
}

TEST_F(KakuninJudgeTest, AnEmptyRecognizerAnswerIsLoggedAndNotJudged) {
    judge.SetUpPage(Mode::Kanji, record, false, 0, 5);
    Engine::LogCapture capture;
    judge.Recognize(Written(5));  // the queue is empty: the recognizer answers nothing
    EXPECT_TRUE(kanji.empty());
    EXPECT_FALSE(judge.isInputBlocked()) << "the writing stays and may be cleared or completed";
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "The recognizer gave no answer"));
}

struct CandidateCase {
    const char* name;
    const char* candidates;
    bool force;
    bool inaccurate;
    int strokes;
    int judgedCount;
    bool correct;
};

TEST_F(KakuninJudgeTest, ForcedCandidateAndLookAlikePagesAreJudgedOverTheCandidates) {
    const CandidateCase cases[] = {
        {"forced, answer second", "本未", true, false, 3, 1, true},
        {"forced, answer second, three strokes short", "本未", true, false, 2, 1, false},
        {"look-alike first, fewer strokes", "末未", false, true, 4, 1, false},
        {"look-alike first, all strokes", "末未", false, true, 5, 1, true},
        {"one candidate: not judged", "未", true, false, 5, 0, false},
    };
    for (const auto& c : cases) {
        kanji.clear();
        recognition.ForceUsingCandidate(true);
        judge.SetUpPage(Mode::Kanji, record, false, 0, 5);
        recognizer.Push("未", c.candidates);  // the top result is not read in candidate mode
        Engine::LogCapture capture;
        judge.Recognize(Written(c.strokes, c.force, c.inaccurate));
        ASSERT_EQ(static_cast<int>(kanji.size()), c.judgedCount) << c.name;
        if (c.judgedCount) EXPECT_EQ(kanji[0].isCorrect, c.correct) << c.name;
        else EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "candidate is empty: 未")) << c.name;
    }
}

TEST_F(KakuninJudgeTest, ReadingsWrittenRightClearThePageAndTheCursorStopsAtTheEnd) {
    ReadingPage();
    EXPECT_EQ(judge.expectedStrokes(), 3);
    for (const char* candidates : {"はほ", "たに"}) WriteKana(candidates);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].reading, 0);
    EXPECT_TRUE(readings[0].isCorrect);
    EXPECT_FALSE(readings[0].isPageDone);
    EXPECT_EQ(judge.expectedStrokes(), 5) << "the first kana of the next reading, が";
    judge.OnAnswerAnimationDone();
    for (const char* candidates : {"かが", "つっ", "きさ"}) WriteKana(candidates);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_TRUE(readings[1].isPageDone);
    EXPECT_EQ(readings[1].triesToStore, -1);
    EXPECT_EQ(characters.size(), 5u);
    EXPECT_EQ(characters[2].shown, "が");
    EXPECT_EQ(characters[3].shown, "っ");
    EXPECT_EQ(judge.cursor().reading, 1);
    EXPECT_EQ(judge.cursor().character, 3);
    EXPECT_TRUE(record.yomiResults[1][2]);

    judge.OnAnswerAnimationDone();
    EXPECT_TRUE(judge.isInputBlocked()) << "nothing is left to write on this page";
    WriteKana("はほ");
    EXPECT_EQ(characters.size(), 5u);
}

TEST_F(KakuninJudgeTest, AVoicedKanaWrittenPlainIsWrongAndTheReadingIsWrittenAgain) {
    ReadingPage(false, 1);
    WriteKana("はほ");
    WriteKana("たに");
    judge.OnAnswerAnimationDone();
    // が with only the strokes of か: the plain か ranked first decides.
    recognizer.Push("", "かが");
    judge.Recognize(Written(3));
    ASSERT_EQ(characters.size(), 3u);
    EXPECT_FALSE(characters[2].isCorrect);
    EXPECT_EQ(characters[2].shown, "か");
    WriteKana("つっ");
    WriteKana("きさ");
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_FALSE(readings[1].isCorrect);
    EXPECT_EQ(readings[1].triesToStore, 2);
    EXPECT_EQ(judge.cursor().reading, 1);
    EXPECT_EQ(judge.cursor().character, 0);
    EXPECT_EQ(judge.expectedStrokes(), 5);

    // Written during the wrong animation: not judged.
    WriteKana("がか");
    EXPECT_EQ(characters.size(), 5u);
    judge.OnAnswerAnimationDone();
    EXPECT_FALSE(judge.isInputBlocked());
    WriteKana("がか");
    EXPECT_TRUE(characters.back().isCorrect);

    // A second wrong reading on the same visit stores the same count.
    WriteKana("あい");
    WriteKana("きさ");
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[2].triesToStore, 2);
}

TEST_F(KakuninJudgeTest, AReadingCandidateTextTooShortIsWrongAndShownAsNothing) {
    ReadingPage();
    Engine::LogCapture capture;
    WriteKana("は");
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_FALSE(characters[0].isCorrect);
    EXPECT_EQ(characters[0].shown, "");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "candidate is empty: は"));
    WriteKana("たに");
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_FALSE(readings[0].isCorrect) << "the stale result of an earlier character never counts";
}

TEST_F(KakuninJudgeTest, AClearedReadingPageShowsEveryReadingRightAndStaysBlockedAfterTheDrill) {
    ReadingPage(true);
    EXPECT_TRUE(judge.isInputBlocked());
    EXPECT_EQ(record.yomiResults, (std::vector<std::vector<bool>>{{true, true}, {true, true, true}}));
    EXPECT_EQ(judge.cursor().reading, 1);
    EXPECT_EQ(judge.cursor().character, 3);
    judge.SetInputBlocked(true);   // the drill opens over the check
    judge.SetInputBlocked(false);  // and closes
    EXPECT_TRUE(judge.isInputBlocked());
}

TEST_F(KakuninJudgeTest, StepBackEmptiesTheBoxAndRewritesItsReading) {
    ReadingPage();
    std::vector<ReadingCharacterErased> erased;
    judge.OnYomiCharacterErased += [&](const ReadingCharacterErased& e) { erased.push_back(e); };
    WriteKana("はほ");
    WriteKana("たに");
    judge.OnAnswerAnimationDone();
    judge.RemoveLastYomiKanji();
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].reading, 0);
    EXPECT_EQ(erased[0].character, 1);
    EXPECT_FALSE(record.yomiResults[0][1]);
    EXPECT_EQ(judge.expectedStrokes(), 4);
}

TEST_F(KakuninJudgeTest, EraseClearsPendingWritingElseStepsBackInTheReadingCheck) {
    ReadingPage();
    int cleared = 0;
    std::vector<ReadingCharacterErased> erased;
    judge.OnClearWriting += [&] { ++cleared; };
    judge.OnYomiCharacterErased += [&](const ReadingCharacterErased& e) { erased.push_back(e); };
    WriteKana("はほ");
    const int clearedBefore = cleared;
    judge.Erase(true);
    EXPECT_EQ(cleared, clearedBefore + 1);
    EXPECT_TRUE(erased.empty()) << "pending writing is only cleared";
    judge.Erase(false);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].reading, 0);
    EXPECT_EQ(erased[0].character, 0);
    judge.Erase(false);
    EXPECT_EQ(judge.cursor().character, 0) << "at the first character the cursor stays";
}

TEST_F(KakuninJudgeTest, AReadingRewrittenAfterAStepBackIsRight) {
    ReadingPage();
    for (const char* candidates : {"はほ", "たに"}) WriteKana(candidates);
    judge.OnAnswerAnimationDone();
    WriteKana("かが");
    WriteKana("ちつ");  // the second kana of the three wrong, taken back before the reading ends
    judge.RemoveLastYomiKanji();
    EXPECT_TRUE(record.yomiResults[1][0]) << "the kana before it keeps its result";
    for (const char* candidates : {"つっ", "きさ"}) WriteKana(candidates);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_TRUE(readings[1].isCorrect);
}

TEST_F(KakuninJudgeTest, EraseInTheKanjiCheckOnlyClearsPendingWriting) {
    judge.SetUpPage(Mode::Kanji, record, false, 0, 5);
    std::vector<ReadingCharacterErased> erased;
    judge.OnYomiCharacterErased += [&](const ReadingCharacterErased& e) { erased.push_back(e); };
    judge.Erase(false);
    EXPECT_TRUE(erased.empty());
}

TEST_F(KakuninJudgeTest, ResetOfAReadingPageStartsItAgain) {
    ReadingPage(true, 3);
    EXPECT_TRUE(judge.ResetStatus(true, false));
    EXPECT_FALSE(judge.isInputBlocked());
    EXPECT_EQ(judge.cursor().reading, 0);
    EXPECT_EQ(judge.cursor().character, 0);
    EXPECT_EQ(record.yomiResults, (std::vector<std::vector<bool>>{{false, false}, {false, false, false}}));
    EXPECT_EQ(judge.expectedStrokes(), 3);
}

}  // namespace
