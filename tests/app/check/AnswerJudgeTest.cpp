#include "app/check/AnswerJudge.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/check/VoicedMarkTable.h"
#include "app/progress/Constant.h"

namespace {

using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::AnswerJudge;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::CandidateJudgement;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::VoicedMarkTable;
using Tarvesk::Omblen::Stelvane::Utilities::Constant;

TEST(VoicedMarkTableTest, TwentyFiveMarkedKanaMapToTheirPlainForm) {
    const auto& entries = VoicedMarkTable::Entries();
    ASSERT_EQ(entries.size(), 25u);
    for (const auto& entry : entries) {
        // Every voiced kana has more strokes than its plain form: the marks are the difference.
        EXPECT_GT(Constant::GetTotalStroke(entry.voiced), Constant::GetTotalStroke(entry.plain)) << entry.voiced;
        EXPECT_EQ(VoicedMarkTable::Find(entry.voiced), entry);
    }
    EXPECT_EQ(VoicedMarkTable::Find("ぱ")->plain, "は");
    EXPECT_EQ(VoicedMarkTable::Find("ば")->plain, "は");
    EXPECT_EQ(VoicedMarkTable::Find("づ")->plain, "つ");
    for (const char* other : {"か", "ゃ", "っ", "ガ", "", "がぎ", "ゔ"}) EXPECT_FALSE(VoicedMarkTable::IsException(other)) << other;
}

struct DirectCase {
    const char* recognized;
    const char* answer;
    int written;
    int expected;
    bool correct;
};

TEST(AnswerJudgeTest, DirectModeAnyCharacterOfTheResultEqualsTheKanji) {
    const DirectCase cases[] = {
        {"末未", "未", 5, 5, true},   // a look-alike first does not matter in direct mode
        {"未", "未", 5, 5, true},
        {"末本木", "未", 5, 5, false},
        {"愛案以", "案", 10, 10, true},
        {"", "未", 5, 5, false},      // the recognizer gave nothing
        {"未", "", 5, 5, false},      // no answer to compare with
        {"\xff未", "未", 5, 5, true}, // a stray byte stands alone and is skipped
        {"未来", "未来", 5, 5, true}, // only the answer's first character counts
        {"来", "未来", 5, 5, false},
        // A short writing counts only as the first character: 安 (6 strokes) written for 案 (10),
        // or half of 案.
        {"安案", "案", 6, 10, false},
        {"女安案", "案", 5, 10, false},
        {"案安", "案", 5, 10, true},
        {"安案", "案", 8, 10, true},  // two strokes short: still judged on every character
        {"安案", "案", 7, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerJudge::JudgeDirect(c.recognized, c.answer, c.written, c.expected), c.correct)
            << c.recognized << " / " << c.answer << " with " << c.written << " of " << c.expected;
}

struct KanjiCase {
    const char* name;
    const char* candidates;
    bool isInaccurate;
    int written;
    int expected;
    bool judged;
    bool correct;
    int index;
};

TEST(AnswerJudgeTest, KanjiCandidateWalkWithTheLookAlikeAndStrokeCountRule) {
    const std::vector<std::string> lookAlikes = {"末"};
    const KanjiCase cases[] = {
        {"answer first", "未末本", true, 5, 5, true, true, 0},
        {"look-alike first, fewer strokes", "末未本", true, 4, 5, true, false, 0},
        {"look-alike first, all strokes", "末未本", true, 5, 5, true, true, 1},
        {"look-alike first, more strokes", "末未本", true, 6, 5, true, true, 1},
        {"no look-alike rule: the answer second counts", "末未本", false, 4, 5, true, true, 1},
        {"two strokes short: the answer second counts", "末未本", false, 3, 5, true, true, 1},
        {"three strokes short: only the first counts", "末未本", false, 2, 5, true, false, 0},
        {"three strokes short, the answer first", "未末本", false, 2, 5, true, true, 0},
        {"answer sixth: only five examined", "本木末札机未", false, 5, 5, true, false, 4},
        {"answer fifth", "本木札机未", false, 5, 5, true, true, 4},
        {"two candidates, neither matching", "本木", false, 5, 5, true, false, 1},
        {"one candidate: not judged", "未", false, 5, 5, false, false, -1},
        {"empty text: not judged", "", true, 5, 5, false, false, -1},
    };
    for (const auto& c : cases) {
        const CandidateJudgement judgement = AnswerJudge::JudgeKanji(c.candidates, "未", lookAlikes, c.isInaccurate, c.written, c.expected);
        EXPECT_EQ(judgement.isJudged, c.judged) << c.name;
        EXPECT_EQ(judgement.isCorrect, c.correct) << c.name;
        EXPECT_EQ(judgement.candidateIndex, c.index) << c.name;
        EXPECT_EQ(judgement.isException, c.judged && c.isInaccurate) << c.name;
    }
}

TEST(AnswerJudgeTest, KanjiWithTheLookAlikeRuleButNoLookAlikesIsAPlainWalk) {
    const CandidateJudgement judgement = AnswerJudge::JudgeKanji("末未", "未", {}, true, 4, 5);
    EXPECT_TRUE(judgement.isCorrect);
    EXPECT_EQ(judgement.candidateIndex, 1);
}

struct ReadingCase {
    const char* name;
    const char* candidates;
    const char* expected;
    int written;
    bool judged;
    bool correct;
    bool exception;
    int index;
    const char* shown;
};

TEST(AnswerJudgeTest, ReadingCandidateWalkWithTheVoicedMarkRule) {
    const ReadingCase cases[] = {
        {"が with 3 strokes: the plain か ranked first", "かがけ", "が", 3, true, false, true, 0, "か"},
        {"が with 5 strokes: right at the second", "かがけ", "が", 5, true, true, true, 1, "が"},
        {"が ranked first even with 3 strokes", "がかけ", "が", 3, true, true, true, 0, "が"},
        {"か expected, が first: right whatever the strokes", "がかけ", "か", 1, true, true, false, 1, "か"},
        {"か expected, が first, all strokes", "がかけ", "か", 3, true, true, false, 1, "か"},
        {"ぱ checks は", "はぱぽ", "ぱ", 3, true, false, true, 0, "は"},
        {"ぱ with its strokes", "はぱぽ", "ぱ", 4, true, true, true, 1, "ぱ"},
        {"no match among five: the first shown", "あいうえおか", "か", 3, true, false, false, 4, "あ"},
        {"voiced, no match: the first shown", "あいう", "が", 5, true, false, true, 2, "あ"},
        {"two candidates, neither matching", "あい", "か", 3, true, false, false, 1, "あ"},
        {"one candidate: not judged, nothing shown", "か", "か", 3, false, false, false, -1, ""},
        {"empty: not judged", "", "が", 5, false, false, false, -1, ""},
    };
    for (const auto& c : cases) {
        const CandidateJudgement judgement = AnswerJudge::JudgeReading(c.candidates, c.expected, c.written, Constant::GetTotalStroke(c.expected));
        EXPECT_EQ(judgement.isJudged, c.judged) << c.name;
        EXPECT_EQ(judgement.isCorrect, c.correct) << c.name;
        EXPECT_EQ(judgement.isException, c.exception) << c.name;
        EXPECT_EQ(judgement.candidateIndex, c.index) << c.name;
        EXPECT_EQ(judgement.shown, c.shown) << c.name;
    }
}

// Kept as it stands: a kana written with its marks is read as the plain kana when the plain kana
// is what was asked for and the voiced one is also among the candidates.
TEST(AnswerJudgeTest, WrittenGaIsAcceptedForKa) {
    const CandidateJudgement judgement = AnswerJudge::JudgeReading("がか", "か", 5, Constant::GetTotalStroke("か"));
    EXPECT_TRUE(judgement.isCorrect);
    EXPECT_EQ(judgement.shown, "か");
}

TEST(AnswerJudgeTest, FirstCharacterOfUtf8Text) {
    EXPECT_EQ(AnswerJudge::FirstCharacter("未来"), "未");
    EXPECT_EQ(AnswerJudge::FirstCharacter("が"), "が");
    EXPECT_EQ(AnswerJudge::FirstCharacter(""), "");
}

}  // namespace
