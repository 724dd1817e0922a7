#include <gtest/gtest.h>

#include "app/content/InaccurateKanji.h"
#include "app/content/KakuninData.h"
#include "app/content/YomiAnswers.h"
#include "engine/log/Log.h"

using namespace Tarvesk::Omblen::Stelvane::GradeData;

TEST(ContentRecords, AnEntryWithoutLookAlikesConvertsToAnEmptyListAndKeepsIt) {
    std::optional<InaccurateKanji> table =
        InaccurateKanji::FromJson(R"({"inacurate_kanji": [{"kanji": "王", "grade": 0, "id": 4}]})", "test");
    ASSERT_TRUE(table);
    std::vector<ForcedCandidateUseKanji> converted = table->ConvertToForcedCandidateKanji();
    ASSERT_EQ(converted.size(), 1u);
    EXPECT_EQ(converted[0].GetGrade(), 0);
    EXPECT_EQ(converted[0].GetId(), 4);
    EXPECT_TRUE(converted[0].GetExcludedKanji().empty());
    ASSERT_TRUE(table->inacurate_kanji[0].inacurate.has_value());
    EXPECT_TRUE(table->inacurate_kanji[0].inacurate->empty());
}

TEST(ContentRecords, YomiResultsHaveOneFalseCellPerCharacterOfEachReading) {
    KakuninData check;
    check.yomigana = {"あい", "つくえ"};
    check.InitYomiResults();
    ASSERT_EQ(check.yomiResults.size(), 2u);
    EXPECT_EQ(check.yomiResults[0], std::vector<bool>(2, false));
    EXPECT_EQ(check.yomiResults[1], std::vector<bool>(3, false));
}

TEST(ContentRecords, ReadingListsWithoutTheirKeyOrBrokenReadAsEmpty) {
    EXPECT_TRUE(YomiAnswers::FromJson(R"({"other": []})", "test").yomi_answers.empty());
    Engine::LogCapture log;
    EXPECT_TRUE(YomiAnswers::FromJson(R"({"yomi_answers": [)", "4_Grade/yomi_data").yomi_answers.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "4_Grade/yomi_data"));
    EXPECT_FALSE(InaccurateKanji::FromJson("[1, 2]", "inacurate_kanji").has_value());
}
