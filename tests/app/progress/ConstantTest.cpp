#include "app/progress/Constant.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

using Tarvesk::Omblen::Stelvane::Utilities::Constant;

namespace {

TEST(ConstantTest, PageTitlesPerGradeAndContent) {
    EXPECT_EQ(Constant::GetMenuTitle(3, 0), "練習");
    EXPECT_EQ(Constant::GetMenuTitle(5, 1), "漢字確にん");
    EXPECT_EQ(Constant::GetMenuTitle(0, 4), "テスト 2");
    EXPECT_EQ(Constant::GetMenuTitle(2, 2), "読みがなかくにん");
}

TEST(ConstantTest, PageTitleOutsideTheTableIsEmptyAndLogged) {
    Engine::LogCapture capture;
    EXPECT_EQ(Constant::GetMenuTitle(6, 0), "");
    EXPECT_EQ(Constant::GetMenuTitle(3, -1), "");
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "No page title"), 2u);
}

TEST(ConstantTest, HiraganaStrokes) {
    EXPECT_EQ(Constant::GetTotalStroke("ぶ"), 6);
    EXPECT_EQ(Constant::GetTotalStroke("ぱ"), 4);
    EXPECT_EQ(Constant::GetTotalStroke("っ"), 1);
    EXPECT_EQ(Constant::GetTotalStroke("あ"), 3);
    EXPECT_EQ(Constant::GetTotalStroke("ん"), 1);
}

TEST(ConstantTest, VoicedKanaCountTheirBasePlusMarks) {
    const std::pair<const char*, const char*> voiced[] = {
        {"が", "か"}, {"ぎ", "き"}, {"ぐ", "く"}, {"げ", "け"}, {"ご", "こ"}, {"ざ", "さ"}, {"じ", "し"},
        {"ず", "す"}, {"ぜ", "せ"}, {"ぞ", "そ"}, {"だ", "た"}, {"ぢ", "ち"}, {"づ", "つ"}, {"で", "て"},
        {"ど", "と"}, {"ば", "は"}, {"び", "ひ"}, {"ぶ", "ふ"}, {"べ", "へ"}, {"ぼ", "ほ"}};
    for (auto [kana, base] : voiced) EXPECT_EQ(Constant::GetTotalStroke(kana), Constant::GetTotalStroke(base) + 2) << kana;
    const std::pair<const char*, const char*> semiVoiced[] = {{"ぱ", "は"}, {"ぴ", "ひ"}, {"ぷ", "ふ"}, {"ぺ", "へ"}, {"ぽ", "ほ"}};
    for (auto [kana, base] : semiVoiced) EXPECT_EQ(Constant::GetTotalStroke(kana), Constant::GetTotalStroke(base) + 1) << kana;
}

TEST(ConstantTest, KanaOutsideTheMapCountsZeroAndWarnsOncePerCharacter) {
    Engine::LogCapture capture;
    for (const char* kana : {"ぁ", "ゐ", "ア", "ー", "", "ぁ", "ア"}) EXPECT_EQ(Constant::GetTotalStroke(kana), 0) << kana;
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "No stroke count for \"ぁ\""), 1u);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "No stroke count for \"ア\""), 1u);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "No stroke count"), 5u);
}

TEST(ConstantTest, TableShapes) {
    const size_t lengths[] = {80, 160, 200, 202, 193, 191};
    for (int g = 0; g < Constant::TOTAL_GRADE; ++g) {
        EXPECT_EQ(Constant::KANJI_TOTAL_STROKES[g].size(), lengths[g]) << g;
        EXPECT_EQ(Constant::KANJI_SAMPLE[g].size(), lengths[g]) << g;
        for (int count : Constant::KANJI_SAMPLE[g]) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 8);
        }
    }
    EXPECT_EQ(Constant::KANJI_TOTAL_STROKES[3][0], 13);    // 愛
    EXPECT_EQ(Constant::KANJI_TOTAL_STROKES[3][201], 16);  // 録
    EXPECT_EQ(Constant::KANJI_TOTAL_STROKES[3][32], 7);    // 岐
    EXPECT_EQ(Constant::KANJI_TOTAL_STROKES[3][68], 7);    // 佐
    EXPECT_EQ(Constant::KANJI_SAMPLE[3][196], 8);          // 冷
    EXPECT_EQ(Constant::HIRAGANA_STROKES.size(), 75u);
}

}  // namespace
