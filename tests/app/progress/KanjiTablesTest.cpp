// The official lists and the stroke table against kanjidic (the 2020 grade allocation).
#include <gtest/gtest.h>

#include <set>

#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "tools/common/kanjidic/Kanjidic.h"

namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Tarvesk::Omblen::Stelvane::Utilities::Utf8;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

class KanjiTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { dictionary = new std::optional<Tools::Kanjidic>(Tools::Kanjidic::Load()); }
    static void TearDownTestSuite() { delete dictionary; }
    static std::optional<Tools::Kanjidic>* dictionary;

    const Tools::Kanjidic& kanjidic() { return **dictionary; }
};

std::optional<Tools::Kanjidic>* KanjiTablesTest::dictionary = nullptr;

TEST_F(KanjiTablesTest, EachListHoldsItsGradesKanjiOnce) {
    ASSERT_TRUE(*dictionary) << "kanjidic is installed with the project's Debian packages";
    const auto& lists = OrderGenerator::KANJI_ORIGIN();
    for (int g = 0; g < 6; ++g) {
        ASSERT_EQ(static_cast<int>(lists[g].size()), OrderGenerator::total_kanji[g]) << g;
        std::set<std::string> listed;
        for (char32_t kanji : lists[g]) EXPECT_TRUE(listed.insert(Utf8::Encode(kanji)).second) << Utf8::Encode(kanji);
        const auto ofGrade = kanjidic().KanjiOfGrade(g + 1);
        EXPECT_EQ(listed, std::set<std::string>(ofGrade.begin(), ofGrade.end())) << "grade id " << g;
    }
}

TEST_F(KanjiTablesTest, ListsStartAndEndAsTheAllocationTable) {
    const auto& lists = OrderGenerator::KANJI_ORIGIN();
    const std::pair<std::u32string_view, char32_t> ends[] = {
        {U"一右雨円王音下火花貝", U'六'}, {U"引羽雲園遠何科夏家歌", U'話'}, {U"悪安暗医委意育員院飲", U'和'},
        {U"愛案以衣位茨印英栄媛", U'録'}, {U"圧囲移因永営衛易益液", U'歴'}, {U"胃異遺域宇映延沿恩我", U'論'}};
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(lists[g].substr(0, 10), ends[g].first) << g;
        EXPECT_EQ(lists[g].back(), ends[g].second) << g;
    }
}

TEST_F(KanjiTablesTest, StrokeCountsAgreeWithKanjidic) {
    ASSERT_TRUE(*dictionary);
    const auto& lists = OrderGenerator::KANJI_ORIGIN();
    for (int g = 0; g < 6; ++g) {
        for (size_t i = 0; i < lists[g].size(); ++i) {
            const std::string kanji = Utf8::Encode(lists[g][i]);
            EXPECT_EQ(Constant::KANJI_TOTAL_STROKES[g][i], kanjidic().Strokes(kanji).value_or(-1)) << kanji;
        }
    }
    EXPECT_EQ(kanjidic().Strokes("岐"), 7);
    EXPECT_EQ(kanjidic().Strokes("佐"), 7);
}

TEST_F(KanjiTablesTest, FourthGradeFollowsThe2020Allocation) {
    ASSERT_TRUE(*dictionary);
    for (const char* kanji : {"茨", "媛", "岡", "潟", "岐", "熊", "香", "佐", "埼", "崎", "滋", "鹿", "縄", "井", "沖", "栃",
                              "奈", "梨", "阪", "阜"}) {
        EXPECT_EQ(kanjidic().Grade(kanji), 4) << kanji;
    }
}

}  // namespace
