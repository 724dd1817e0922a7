/*
 * Checks that reviews survive in the preferences as a numbered log with each item's state stored
 * beside it, and that the log alone is enough to rebuild the book. Record stores one review in a
 * single call. Alongside only prepares rows and states: Write must then run inside the caller's
 * transaction, and Stored must follow the commit so that the book in memory catches up. Several
 * stores opened over the same preferences stand for restarts of the app, with Load replaying the
 * log up to a given time.
 */
#include "app/review/ReviewStore.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/review/ReviewDay.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Review;

constexpr std::int64_t MAY_11 = 1778500800;
constexpr std::int64_t DAY = 86400;
constexpr int GRADE = 4;
// The kanji this grade accepts. 猫 is absent on purpose and serves as the refused one below.
const std::set<std::string> KANJI = {"案", "愛", "以", "衣", "位", "茨", "印", "英"};

class ReviewStoreTest : public ::testing::Test {
protected:
    // Each call makes a new store over the same preferences, so whatever a second one knows after
    // Load came from storage.
    ReviewStore Store() {
        return ReviewStore(_preferences, GRADE, [](const std::string& k) { return KANJI.contains(k); });
    }
    // Declared before the preferences so that the directory exists when the database opens and is
    // removed only after it closes.
    Engine::Testing::TempDir _dir;
    Engine::PreferencesStore _preferences{_dir / "preferences.sqlite3"};
};

TEST_F(ReviewStoreTest, TheLogRebuildsEveryStateStoredBesideIt) {
    // The standard fixes the output of mt19937 for a given seed, and plain modulo is used instead
    // of a distribution, so the same 200 reviews come up on each run and platform.
    std::mt19937 random(7);
    std::vector<std::string> kanji(KANJI.begin(), KANJI.end());
    {
        ReviewStore store = Store();
        std::int64_t now = MAY_11;
        int rows = 0;
        for (int i = 0; i < 200; ++i) {
            const ReviewItem item{kanji[random() % kanji.size()], random() % 2 ? ItemKind::Writing : ItemKind::Reading};
            const int rating = static_cast<int>(random() % 5);  // 0: entered, a row only when new
            // Must be counted before Record, which makes the item known. Rating 0 adds a row for a
            // new item and none for a known one; ratings 1 to 4 add one each time.
            rows += rating != ReviewRow::ENTERED || !store.book().Knows(item);
            ASSERT_TRUE(store.Record(item, now, rating));
            now += static_cast<std::int64_t>(random() % (3 * DAY));
        }
        EXPECT_EQ(store.RowCount(), rows);
    }
    ReviewStore rebuilt = Store();
    // Each step is shorter than 3 days, so 200 of them end before day 600, and day 1000 is later
    // than each row.
    EXPECT_EQ(rebuilt.Load(MAY_11 + 1000 * DAY), 0);
    ASSERT_FALSE(rebuilt.book().states().empty());
    // The left side is the text saved while recording, the right side is computed from the
    // replayed log; a difference means the two have drifted apart.
    for (const auto& [item, state] : rebuilt.book().states())
        EXPECT_EQ(rebuilt.StoredStateOf(item), ReviewStore::StateText(state)) << item.kanji;
}

TEST_F(ReviewStoreTest, BadRowsAreSkippedWithOneLineEachAndTheRestStands) {
    {
        // Three reviews fill rows 0, 1 and 2. Row 1 is overwritten below, so only rows 0 and 2
        // stay readable.
        ReviewStore store = Store();
        ASSERT_TRUE(store.Record({"案", ItemKind::Writing}, MAY_11, 3));
        ASSERT_TRUE(store.Record({"愛", ItemKind::Reading}, MAY_11, 1));
        ASSERT_TRUE(store.Record({"案", ItemKind::Writing}, MAY_11 + 3 * DAY, 3));
    }
    // Rows a broken store, an old version or a hand edit could leave.
    _preferences.SetString("Review.4.Log.1", "愛\tR\t1778500800");                   // cut off
    _preferences.SetString("Review.4.Log.3", "猫\tW\t1778500800\t3\t0");             // another grade's
    _preferences.SetString("Review.4.Log.4", "以\tW\t1778500800\t9\t0");             // rating out of range
    _preferences.SetString("Review.4.Log.5", "以\tW\t4102444800\t3\t0");             // the year 2100
    _preferences.SetString("Review.4.Log.6", "以\tW\t946684800\t3\t0");              // the year 2000
    // A count of 8 makes Load look at rows 0 to 7, though nothing was written for the last one.
    _preferences.SetInt("Review.4.Log.Count", 8);                                    // row 7 missing
    Engine::LogCapture capture;
    ReviewStore store = Store();
    EXPECT_EQ(store.Load(MAY_11 + 5 * DAY), 6);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "is skipped"), 6u);
    for (int row : {1, 3, 4, 5, 6, 7})
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "row " + std::to_string(row) + " of grade 4 is skipped"), 1u);
    // Rows 0 and 2 both belong to 案 in writing, hence one state with two repetitions; 愛 went with
    // the cut-off row 1.
    ASSERT_EQ(store.book().states().size(), 1u);
    EXPECT_EQ(store.book().StateOf({"案", ItemKind::Writing}).reps, 2);

    // Later reviews go on after the last row, bad ones included.
    ASSERT_TRUE(store.Record({"愛", ItemKind::Reading}, MAY_11 + 5 * DAY, 3));
    // Eight counted rows plus the new one. It takes number 8 and does not fill a skipped row, so
    // the next load still skips the same six.
    EXPECT_EQ(store.RowCount(), 9);
    ReviewStore again = Store();
    EXPECT_EQ(again.Load(MAY_11 + 5 * DAY), 6);
    EXPECT_EQ(again.book().states(), store.book().states());
}

TEST_F(ReviewStoreTest, AFailedTransactionStoresNothingAndLeavesTheBookAsItWas) {
    ReviewStore store = Store();
    ASSERT_TRUE(store.Record({"案", ItemKind::Writing}, MAY_11, 3));
    const auto before = store.book().states();
    // A review that goes with another change whose writes fail.
    const auto review = store.Alongside({{{"案", ItemKind::Writing}, 1}}, MAY_11 + 3 * DAY);
    ASSERT_TRUE(review && !review->empty());
    // Write itself succeeds, but the function returns false, which makes the transaction roll back
    // what was written.
    EXPECT_FALSE(_preferences.InTransaction([&] { return review->Write() && false; }));
    EXPECT_EQ(store.RowCount(), 1);
    EXPECT_EQ(store.book().states(), before);
    // The book holds a single item here, so begin() is the state of 案.
    EXPECT_EQ(store.StoredStateOf({"案", ItemKind::Writing}), ReviewStore::StateText(before.begin()->second));
    // Rows and states are in the store only once committed; the book takes them when told.
    ASSERT_TRUE(_preferences.InTransaction([&] { return review->Write() && _preferences.SetInt("answer", 1); }));
    EXPECT_EQ(store.book().states(), before);
    review->Stored();
    EXPECT_EQ(_preferences.GetInt("answer"), 1);
    EXPECT_EQ(store.RowCount(), 2);
    EXPECT_EQ(store.book().StateOf({"案", ItemKind::Writing}).reps, 2);
    // Loading at the very second of the last review skips nothing: a row as old as the given time
    // still counts.
    EXPECT_EQ(Store().Load(MAY_11 + 3 * DAY), 0);
}

TEST_F(ReviewStoreTest, AKanjiEntersWithBothItemsInOneWriteAndKnownItemsAddNothing) {
    ReviewStore store = Store();
    ASSERT_TRUE(store.Record({"案", ItemKind::Writing}, MAY_11, 3));
    // Writing is already known from the review above, so only reading adds a row and the count
    // goes from 1 to 2. The writing item keeps its one repetition.
    const std::vector<ReviewStore::Rated> entering = {{{"案", ItemKind::Writing}, ReviewRow::ENTERED},
                                                      {{"案", ItemKind::Reading}, ReviewRow::ENTERED}};
    const auto both = store.Alongside(entering, MAY_11 + DAY);
    ASSERT_TRUE(both && !both->empty());
    ASSERT_TRUE(_preferences.InTransaction([&] { return both->Write(); }));
    both->Stored();
    EXPECT_EQ(store.RowCount(), 2);
    EXPECT_TRUE(store.book().Knows({"案", ItemKind::Reading}));
    EXPECT_EQ(store.book().StateOf({"案", ItemKind::Writing}).reps, 1);
    const auto again = store.Alongside(entering, MAY_11 + 2 * DAY);
    // Two outcomes to keep apart: known items give a valid result that is empty, while a refused
    // item gives no result at all.
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->empty());
    // A review the book refuses (a kanji the grade does not have) is no write at all.
    EXPECT_FALSE(store.Alongside({{{"猫", ItemKind::Writing}, 3}}, MAY_11 + DAY));
}

TEST_F(ReviewStoreTest, EnteringAKnownItemWritesNothing) {
    ReviewStore store = Store();
    ASSERT_TRUE(store.Record({"案", ItemKind::Writing}, MAY_11, ReviewRow::ENTERED));
    // Recording succeeds although nothing is stored; true here does not mean that a row was added.
    ASSERT_TRUE(store.Record({"案", ItemKind::Writing}, MAY_11, ReviewRow::ENTERED));
    EXPECT_EQ(store.RowCount(), 1);
}

}  // namespace
