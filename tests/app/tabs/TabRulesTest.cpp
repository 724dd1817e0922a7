// The rules of what the grade page's progress buttons and the lesson tabs show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/menu/KanjiButtonLook.h"
#include "app/menu/ProgressDisplay.h"
#include "app/menu/TabLook.h"
#include "app/menu/TabRefreshPlan.h"
#include "engine/render/Image.h"

using namespace Tarvesk::Omblen::Stelvane::UI;

TEST(KanjiButtonLookTest, PracticeTriesGiveFlagsThenTheClearedSignAndTheFifthWriting) {
    struct Case {
        int tries;
        int flag;
        bool cleared;
        int ownWriting;
    };
    const Case cases[] = {{-1, -1, false, -1}, {0, -1, false, -1}, {1, 0, false, -1}, {2, 1, false, -1},
                          {4, 3, false, -1},   {5, -1, true, 4},    {9, -1, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tries);
        const KanjiButtonLook look = KanjiButtonLook::ForPractice(c.tries, false);
        EXPECT_EQ(look.flag, c.flag);
        EXPECT_EQ(look.clearedSign, c.cleared);
        EXPECT_EQ(look.ownWriting, c.ownWriting);
        EXPECT_TRUE(look.kanjiShown);
        EXPECT_FALSE(look.questionMark);
    }
    EXPECT_TRUE(KanjiButtonLook::ForPractice(2, true).pinnedSign);
}

TEST(KanjiButtonLookTest, ChecksShowAQuestionMarkUntilClearedAndOnlyTheKanjiCheckKeepsWriting) {
    const KanjiButtonLook open = KanjiButtonLook::ForCheck(false, true, true);
    EXPECT_TRUE(open.questionMark);
    EXPECT_FALSE(open.kanjiShown);
    EXPECT_FALSE(open.clearedSign);
    EXPECT_EQ(open.ownWriting, -1);
    EXPECT_TRUE(open.pinnedSign);

    const KanjiButtonLook kanji = KanjiButtonLook::ForCheck(true, false, true);
    EXPECT_FALSE(kanji.questionMark);
    EXPECT_TRUE(kanji.kanjiShown);
    EXPECT_TRUE(kanji.clearedSign);
    EXPECT_EQ(kanji.ownWriting, 0);

    EXPECT_EQ(KanjiButtonLook::ForCheck(true, false, false).ownWriting, -1);  // the reading check
}

TEST(KanjiButtonLookTest, AWritingIsBlankWhenItsFirstPixelIsOpaqueWhiteOrItHasNoPixels) {
    Engine::Image ink(8, 8, {255, 255, 255, 0});
    ink.SetPixel(4, 4, {0, 0, 0, 255});
    EXPECT_FALSE(KanjiButtonLook::IsBlank(ink));
    EXPECT_TRUE(KanjiButtonLook::IsBlank(Engine::Image(8, 8, {255, 255, 255, 255})));
    EXPECT_TRUE(KanjiButtonLook::IsBlank(Engine::Image()));
    // Only the first pixel (bottom-left) decides.
    Engine::Image cornerWhite(8, 8, {0, 0, 0, 255});
    cornerWhite.SetPixel(0, 0, {255, 255, 255, 255});
    EXPECT_TRUE(KanjiButtonLook::IsBlank(cornerWhite));
}

TEST(ProgressDisplayTest, PercentRoundsDownAndReads100OnlyWhenDone) {
    struct Case {
        float progress;
        int percent;
    };
    const Case cases[] = {{0.0f, 0},     {0.2228f, 22}, {0.3f, 30},   {0.29999998f, 30}, {0.995f, 99},
                          {201.0f / 202.0f, 99},        {0.99999f, 99}, {1.0f, 100},     {1.7f, 100},
                          {-0.5f, 0},    {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(ProgressDisplay::Percent(c.progress), c.percent);
    }
    EXPECT_EQ(ProgressDisplay::PercentText(0.2228f), "22<size=30>%</size>");
    EXPECT_EQ(ProgressDisplay::PercentText(1.0f), "100<size=30>%</size>");
}

TEST(ProgressDisplayTest, TheCharacterWalksTheBarAndStepsPastItsEndWhenDone) {
    EXPECT_FLOAT_EQ(ProgressDisplay::CharacterX(0.0f, 600.0f, 20.0f), -300.0f);
    EXPECT_NEAR(ProgressDisplay::CharacterX(0.2228f, 600.0f, 20.0f), 0.2228f * 600.0f - 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ProgressDisplay::CharacterX(0.999f, 600.0f, 20.0f), 299.4f);
    EXPECT_FLOAT_EQ(ProgressDisplay::CharacterX(1.0f, 600.0f, 20.0f), 320.0f);
    EXPECT_FLOAT_EQ(ProgressDisplay::CharacterX(3.0f, 600.0f, 20.0f), 320.0f);  // clamped first
    EXPECT_FLOAT_EQ(ProgressDisplay::CharacterX(-1.0f, 600.0f, 20.0f), -300.0f);
}

TEST(TabLookTest, LessonDatesShowOnlyRealCalendarDays) {
    EXPECT_EQ(TabLook::DateTexts(23, 12), std::make_pair(std::string("23日"), std::string("12月")));
    EXPECT_EQ(TabLook::DateTexts(29, 2), std::make_pair(std::string("29日"), std::string("02月")));
    EXPECT_EQ(TabLook::DateTexts(4, 1), std::make_pair(std::string("04日"), std::string("01月"))) << "as the test records: 01月04日";
    const std::pair<std::string, std::string> none;
    for (auto [day, month] : {std::pair{-1, -1}, {0, 5}, {5, 0}, {32, 1}, {31, 4}, {30, 2}, {12, 13}, {-7, 3}, {1, -40}}) {
        SCOPED_TRACE(testing::Message() << day << "/" << month);
        EXPECT_EQ(TabLook::DateTexts(day, month), none);
    }
}

TEST(TabLookTest, TestItemsShowProgressPicturesScoresAndTitles) {
    EXPECT_EQ(TabLook::TestProgressPicture(0), -1);
    EXPECT_EQ(TabLook::TestProgressPicture(1), 0);
    EXPECT_EQ(TabLook::TestProgressPicture(7), 6);
    EXPECT_EQ(TabLook::TestProgressPicture(19), 18);
    EXPECT_EQ(TabLook::TestProgressPicture(20), -1);
    EXPECT_EQ(TabLook::TestProgressPicture(-3), -1);

    EXPECT_EQ(TabLook::MedalRank(0.0f), 0);
    EXPECT_EQ(TabLook::MedalRank(79.99f), 0);
    EXPECT_EQ(TabLook::MedalRank(80.0f), 1);
    EXPECT_EQ(TabLook::MedalRank(90.0f), 2);
    EXPECT_EQ(TabLook::MedalRank(95.0f), 2);
    EXPECT_EQ(TabLook::MedalRank(100.0f), 3);

    EXPECT_EQ(TabLook::ScoreText("85", 30), "85<size=26>点</size>");
    EXPECT_EQ(TabLook::ScoreText("", 30), "");
    EXPECT_EQ(TabLook::LessonTitle(0), "ドリル 1");
    EXPECT_EQ(TabLook::LessonTitle(20), "ドリル 21");
}

TEST(TabLookTest, OnlyTest2sTabIsTakenAwayByTheSetting) {
    for (int tab = 0; tab < 5; ++tab) EXPECT_TRUE(TabLook::IsTabOffered(tab, false));
    for (int tab = 0; tab < 4; ++tab) EXPECT_TRUE(TabLook::IsTabOffered(tab, true));
    EXPECT_FALSE(TabLook::IsTabOffered(4, true));
}

TEST(TabRefreshPlanTest, AReturnRefreshesWhatTheGameCanHaveChanged) {
    // A drill opened over the reading check of lesson 6.
    TabRefreshPlan plan = TabRefreshPlan::After(true, 2, 6, 2, 5);
    EXPECT_EQ(plan.refreshes, (std::vector<TabRefresh>{{0, 6}, {2, 6}}));
    EXPECT_FALSE(plan.onePanelPerFrame);
    plan = TabRefreshPlan::After(true, 1, 3, -1, 5);
    EXPECT_EQ(plan.refreshes, (std::vector<TabRefresh>{{0, 3}, {1, 3}}));

    // A game started from a panel: that panel's tapped item.
    plan = TabRefreshPlan::After(false, 1, 3, 4, 5);
    EXPECT_EQ(plan.refreshes, (std::vector<TabRefresh>{{4, -1}}));

    // Nothing tapped (the settings page): every panel, one a frame.
    plan = TabRefreshPlan::After(false, 1, 3, -1, 5);
    EXPECT_EQ(plan.refreshes, (std::vector<TabRefresh>{{0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}}));
    EXPECT_TRUE(plan.onePanelPerFrame);
    EXPECT_EQ(TabRefreshPlan::After(false, 1, 3, 9, 5).refreshes.size(), 5u);  // no such panel
}
