/*
 * Checks the log of seconds played, kept in the preferences store by grade, day and game. Add puts
 * seconds onto a count, and SecondsOn reads the count of one game or, when no game is given, the
 * day's sum over the games. Each test starts with a new store in its own temporary folder.
 */
#include <gtest/gtest.h>

#include "app/progress/ActivityLog.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::GradeProgress::ActivityLog;

constexpr int GRADE = 4;
constexpr int DAY = 20457;

class ActivityLogTest : public ::testing::Test {
protected:
    // Declared in order of need: the store opens its file inside folder, and log works on store.
    // Destruction runs the other way round.
    Engine::Testing::TempDir folder;
    Engine::PreferencesStore store{folder / "preferences.sqlite3"};
    ActivityLog log{store};
};

TEST_F(ActivityLogTest, AddsUpPerDayAndGameAndKeepsAcrossAReopen) {
    EXPECT_TRUE(log.Add(GRADE, 0, DAY, 40));
    EXPECT_TRUE(log.Add(GRADE, 0, DAY, 25));
    EXPECT_TRUE(log.Add(GRADE, 3, DAY, 300));
    EXPECT_TRUE(log.Add(GRADE, 0, DAY + 1, 10));
    EXPECT_TRUE(log.Add(GRADE + 1, 0, DAY, 7));
    EXPECT_EQ(log.SecondsOn(GRADE, 0, DAY), 65);
    EXPECT_EQ(log.SecondsOn(GRADE, 3, DAY), 300);
    // 65 + 300: the 10 of the next day and the 7 of the other grade stay out.
    EXPECT_EQ(log.SecondsOn(GRADE, DAY), 365);
    EXPECT_EQ(log.SecondsOn(GRADE, 0, DAY + 1), 10);
    EXPECT_EQ(log.SecondsOn(GRADE, 1, DAY), 0);
    Engine::PreferencesStore reopened(folder / "preferences.sqlite3");
    EXPECT_EQ(ActivityLog(reopened).SecondsOn(GRADE, DAY), 365);
}

TEST_F(ActivityLogTest, RefusesWhatIsNotPlayAndStoresNothing) {
    struct Case {
        int game;
        int seconds;
    };
    for (const Case& c : {Case{-1, 10}, Case{5, 10}, Case{0, 0}, Case{0, -30}, Case{0, ActivityLog::SECONDS_PER_DAY + 1}}) {
        EXPECT_FALSE(log.Add(GRADE, c.game, DAY, c.seconds)) << c.game << " " << c.seconds;
    }
    EXPECT_EQ(log.SecondsOn(GRADE, DAY), 0);
}

TEST_F(ActivityLogTest, ADayNeverHoldsMoreThanADayNorLessThanNothing) {
    ASSERT_TRUE(log.Add(GRADE, 1, DAY, ActivityLog::SECONDS_PER_DAY - 5));
    // This goes 55 seconds past the limit: Add still succeeds, and the count stops at a full day.
    ASSERT_TRUE(log.Add(GRADE, 1, DAY, 60));
    EXPECT_EQ(log.SecondsOn(GRADE, 1, DAY), ActivityLog::SECONDS_PER_DAY);
    // A count damaged outside the app reads inside the range.
    store.SetInt(ActivityLog::Key(GRADE, DAY, 2), -500);
    EXPECT_EQ(log.SecondsOn(GRADE, 2, DAY), 0);
    // The damaged count is added to as 0, not as -500, so 30 is the result and not -470.
    ASSERT_TRUE(log.Add(GRADE, 2, DAY, 30));
    EXPECT_EQ(log.SecondsOn(GRADE, 2, DAY), 30);
}

}  // namespace
