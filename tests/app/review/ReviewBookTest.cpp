#include "app/review/ReviewBook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

#include "app/review/AnswerRating.h"
#include "app/review/ReviewDay.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Review;

// 2026-05-11 12:00 UTC, a Monday.
constexpr std::int64_t MAY_11 = 1778500800;
constexpr std::int64_t DAY = 86400;

// The tests read days in Tokyo's time zone (no summer time).
class InTokyo : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        _old = old ? old : "";
        _hadTz = old != nullptr;
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
    }
    void TearDown() override {
        if (_hadTz) ::setenv("TZ", _old.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string _old;
    bool _hadTz = false;
};

ReviewBook BookOf(std::set<std::string> kanji = {"案", "愛", "以", "衣", "位", "茨", "印", "英", "栄", "媛", "塩", "岡"}) {
    return ReviewBook([kanji](const std::string& k) { return kanji.contains(k); });
}

ReviewItem Writing(const std::string& kanji) { return {kanji, ItemKind::Writing}; }
ReviewItem Reading(const std::string& kanji) { return {kanji, ItemKind::Reading}; }

void Apply(ReviewBook& book, const ReviewItem& item, std::int64_t time, Rating rating, std::int64_t now = MAY_11 + 400 * DAY) {
    std::string why;
    ASSERT_TRUE(book.Apply({item, time, static_cast<int>(rating), 0}, now, why)) << why;
}

using ReviewDayTest = InTokyo;

TEST_F(ReviewDayTest, TheDayStartsAtFourInTheMorning) {
    // 2026-05-11 in Tokyo: 00:30, 03:59, 04:00 and 23:59 local (UTC+9).
    const std::int64_t midnight = MAY_11 - 12 * 3600 - 9 * 3600;
    const int may11 = ReviewDay::Of(midnight + 12 * 3600);
    EXPECT_EQ(ReviewDay::Of(midnight + 30 * 60), may11 - 1);
    EXPECT_EQ(ReviewDay::Of(midnight + 4 * 3600 - 1), may11 - 1);
    EXPECT_EQ(ReviewDay::Of(midnight + 4 * 3600), may11);
    EXPECT_EQ(ReviewDay::Of(midnight + DAY - 60), may11);
    EXPECT_EQ(ReviewDay::Of(midnight + DAY + 3 * 3600), may11);
    const auto date = ReviewDay::DateOf(may11);
    EXPECT_EQ(date, std::chrono::year_month_day(std::chrono::year(2026), std::chrono::May, std::chrono::day(11)));
}

TEST(AnswerRating, EachWayOfAnsweringGivesItsRating) {
    const struct {
        JudgedAnswer answer;
        Rating rating;
    } cases[] = {
        {{.right = false}, Rating::Again},
        {{.right = true, .skipped = true}, Rating::Again},
        {{.right = true, .retried = true, .inTaughtOrder = true, .seconds = 3}, Rating::Hard},
        {{.right = true, .openedDrill = true, .inTaughtOrder = true, .seconds = 3}, Rating::Hard},
        {{.right = true, .inTaughtOrder = false, .seconds = 3}, Rating::Good},
        {{.right = true, .inTaughtOrder = true, .seconds = AnswerRating::EASY_WITHIN_SECONDS + 1}, Rating::Good},
        {{.right = true, .inTaughtOrder = true, .seconds = AnswerRating::EASY_WITHIN_SECONDS}, Rating::Easy},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerRating::Of(c.answer), c.rating);
}

TEST_F(InTokyo, BadRowsAreRefusedWithTheirReasonAndChangeNothing) {
    ReviewBook book = BookOf();
    Apply(book, Writing("案"), MAY_11, Rating::Good);
    const auto before = book.states();
    const std::int64_t now = MAY_11 + 10 * DAY;
    const struct {
        ReviewRow row;
        const char* reason;
    } cases[] = {
        {{Writing("猫"), MAY_11, 3, 0}, "no kanji 猫"},
        {{Writing("案"), ReviewBook::EARLIEST_TIME - 1, 3, 0}, "before any review"},
        {{Writing("案"), now + (ReviewBook::FUTURE_TOLERANCE_DAYS + 1) * DAY, 3, 0}, "in the future"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(book.Apply(c.row, now, why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    EXPECT_EQ(book.states(), before);

    // A clock set back by less than the tolerance keeps the row.
    std::string why;
    EXPECT_TRUE(book.Apply({Writing("案"), now + 5 * DAY, 3, 0}, now, why)) << why;
}

TEST(ReviewRow, TextRoundTripsAndBrokenLinesSayWhy) {
    const ReviewRow row{Reading("案"), MAY_11, 2, 7};
    std::string why;
    EXPECT_EQ(ReviewRow::FromText(row.ToText(), why), row);
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"案\tR\t1778500800\t2", "fields"},  // cut off by a kill
        {"案\tX\t1778500800\t2\t0", "no item"},
        {"\tW\t1778500800\t2\t0", "no item"},
        {"案\tW\t17785x0800\t2\t0", "unreadable"},
        {"案\tW\t1778500800\t5\t0", "out of range"},
        {"案\tW\t1778500800\t-1\t0", "out of range"},
        {"案\tW\t1778500800\t3\t-2", "negative"},
        {"", "fields"},
    };
    for (const auto& c : cases) {
        why.clear();
        EXPECT_FALSE(ReviewRow::FromText(c.text, why)) << c.text;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << ": " << why;
    }
}

TEST_F(InTokyo, TheSessionTakesTheMostOverdueFirstInterleavedAndNeverOneKanjiTwiceInARow) {
    ReviewBook book = BookOf();
    const char* kanji[] = {"案", "愛", "以", "衣", "位", "茨", "印", "英"};
    // Each kanji learned a day later than the one before, both items rated good.
    for (int k = 0; k < 8; ++k) {
        Apply(book, Writing(kanji[k]), MAY_11 + k * DAY, Rating::Good);
        Apply(book, Reading(kanji[k]), MAY_11 + k * DAY, Rating::Good);
    }
    const int today = ReviewDay::Of(MAY_11 + 20 * DAY);
    ASSERT_EQ(book.DueCount(today), 16);
    const auto session = book.Session(today);
    ASSERT_EQ(session.size(), ReviewBook::SESSION_SIZE);
    std::set<std::string> chosen;
    for (size_t i = 0; i < session.size(); ++i) {
        chosen.insert(session[i].kanji);
        if (i == 0) continue;
        EXPECT_NE(session[i].kanji, session[i - 1].kanji) << i;
        EXPECT_NE(session[i].kind, session[i - 1].kind) << i;
    }
    EXPECT_EQ(session[0].kanji, "案");
    EXPECT_EQ(session[1].kanji, "愛");
    // The most overdue kanji come in, the least overdue wait for another day.
    for (const char* k : {"案", "愛", "以", "衣"}) EXPECT_TRUE(chosen.contains(k)) << k;
    EXPECT_FALSE(chosen.contains("印"));
    EXPECT_FALSE(chosen.contains("英"));
}

TEST_F(InTokyo, WithNothingDueTheNextDayAndTheWeakestItemsAreKnown) {
    ReviewBook book = BookOf();
    EXPECT_FALSE(book.NextDueDay(0));
    EXPECT_TRUE(book.Weakest(0).empty());
    Apply(book, Writing("案"), MAY_11, Rating::Easy);
    Apply(book, Reading("案"), MAY_11, Rating::Again);
    Apply(book, Writing("愛"), MAY_11, Rating::Good);
    const int day = ReviewDay::Of(MAY_11);
    EXPECT_EQ(book.DueCount(day), 0);
    EXPECT_EQ(book.NextDueDay(day), day + 1);
    const auto weakest = book.Weakest(day + 1);
    ASSERT_EQ(weakest.size(), 3u);
    EXPECT_EQ(weakest[0], Reading("案"));
    EXPECT_EQ(weakest[1], Writing("愛"));
    EXPECT_EQ(weakest[2], Writing("案"));
    EXPECT_EQ(book.reviewDays(), std::set<int>{day});
}

TEST_F(InTokyo, AnEnteredItemIsNewAndDueAtOnceAndEnteringTwiceChangesNothing) {
    ReviewBook book = BookOf();
    std::string why;
    ASSERT_TRUE(book.Apply(book.RowFor(Writing("案"), MAY_11, ReviewRow::ENTERED), MAY_11, why)) << why;
    const int day = ReviewDay::Of(MAY_11);
    EXPECT_TRUE(book.StateOf(Writing("案")).IsNew());
    EXPECT_EQ(book.DueCount(day), 1);
    EXPECT_TRUE(book.reviewDays().empty()) << "entering is no review";
    Apply(book, Writing("案"), MAY_11 + DAY, Rating::Good);
    const MemoryState reviewed = book.StateOf(Writing("案"));
    EXPECT_EQ(reviewed.reps, 1);
    ASSERT_TRUE(book.Apply(book.RowFor(Writing("案"), MAY_11 + 2 * DAY, ReviewRow::ENTERED), MAY_11, why));
    EXPECT_EQ(book.StateOf(Writing("案")), reviewed);
    EXPECT_EQ(book.RowFor(Writing("案"), MAY_11 + 4 * DAY, 3).elapsedDays, 3);
}

}  // namespace
