/*
 * Checks how a review session turns a list of items into pages and how the review card picks its
 * offer, headline and stamps. The session gets its items and a lookup from kanji to position, and
 * its answers are then counted page by page. The card tests fill a ReviewBook with rows timed in
 * whole days around one noon, then ask ReviewCardState::Of for the same book on different days.
 * The fixture sets the time zone first, so calendar days do not vary with the machine.
 */
#include "app/review/ReviewSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "app/review/ReviewCardState.h"
#include "app/review/ReviewDay.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Review;

constexpr std::int64_t MAY_11 = 1778500800;  // 2026-05-11 12:00 UTC
constexpr std::int64_t DAY = 86400;

TEST(ReviewSession, PagesArePlacedInTheGradeAndAnsweredOnce) {
    const std::map<std::string, int> positions = {{"案", 1}, {"塩", 10}};
    // Pages keep the order of the items, not of the positions: 塩 at 10 comes before 案 at 1, and 猫
    // drops out between them.
    ReviewSession session({{"塩", ItemKind::Writing}, {"猫", ItemKind::Reading}, {"案", ItemKind::Reading}},
                          [&](const std::string& kanji) -> std::optional<int> {
                              const auto found = positions.find(kanji);
                              return found == positions.end() ? std::nullopt : std::optional<int>(found->second);
                          });
    ASSERT_EQ(session.size(), 2) << "an item of no page is left out";
    EXPECT_EQ(session.PageAt(0)->position, 10);
    EXPECT_EQ(session.PageAt(1)->item, (ReviewItem{"案", ItemKind::Reading}));
    EXPECT_EQ(session.PageAt(2), nullptr);
    EXPECT_TRUE(session.Answer(1, false));
    // The refused second answer must not change the first, so rightCount stays 1 at the end. Index
    // 5 is past the last page and is refused too.
    EXPECT_FALSE(session.Answer(1, true)) << "what was answered stays answered";
    EXPECT_FALSE(session.Answer(5, true));
    EXPECT_FALSE(session.isDone());
    EXPECT_TRUE(session.Answer(0, true));
    EXPECT_TRUE(session.isDone());
    EXPECT_EQ(session.answered(), 2);
    EXPECT_EQ(session.rightCount(), 1);
}

class ReviewCardStateTest : public ::testing::Test {
protected:
    // Noon UTC is 21:00 in Tokyo, so MAY_11 has the same date in both zones. tzset makes the C
    // library read the changed TZ.
    void SetUp() override {
        ::setenv("TZ", "Asia/Tokyo", 1);
        ::tzset();
    }
    void TearDown() override {
        ::unsetenv("TZ");
        ::tzset();
    }
    ReviewBook _book{[](const std::string&) { return true; }};

    // The time passed to Apply lies 100 days after MAY_11, later than each review here.
    void Review(const ReviewItem& item, std::int64_t time, Rating rating) {
        std::string why;
        ASSERT_TRUE(_book.Apply(_book.RowFor(item, time, static_cast<int>(rating)), MAY_11 + 100 * DAY, why)) << why;
    }
};

TEST_F(ReviewCardStateTest, NothingLearnedNothingDueAndSomeDue) {
    const int today = ReviewDay::Of(MAY_11);
    ReviewCardState empty = ReviewCardState::Of(_book, today);
    EXPECT_EQ(empty.offer, ReviewCardState::Offer::Nothing);
    EXPECT_TRUE(empty.items.empty());

    Review({"案", ItemKind::Writing}, MAY_11 - 2 * DAY, Rating::Good);
    Review({"愛", ItemKind::Writing}, MAY_11, Rating::Easy);
    const ReviewCardState none = ReviewCardState::Of(_book, today);
    EXPECT_EQ(none.offer, ReviewCardState::Offer::Weakest);
    EXPECT_EQ(none.headline, "つぎは あした");
    ASSERT_EQ(none.items.size(), 2u);
    EXPECT_EQ(none.items[0].kanji, "案") << "the weakest first";
    // The next review falls on May 12: one day away seen from May 11, two seen from May 10.
    EXPECT_EQ(ReviewCardState::Of(_book, today - 1).headline, "つぎは 2日ご");

    const ReviewCardState due = ReviewCardState::Of(_book, today + 1);
    EXPECT_EQ(due.offer, ReviewCardState::Offer::Due);
    EXPECT_EQ(due.dueCount, 1);
    EXPECT_EQ(due.headline, "1もん");
    ASSERT_EQ(due.items.size(), 1u);

    // The stamps: the last seven days up to today, stamped where the child reviewed.
    const auto& stamps = due.stamps;
    EXPECT_TRUE(stamps.back().isToday);
    EXPECT_EQ(stamps.back().day, today + 1);
    EXPECT_EQ(stamps.back().dayOfMonth, 12);
    EXPECT_FALSE(stamps.back().reviewed);
    // The last stamp, index 6, is May 12, so index 5 is May 11 and index 3 is May 9; index 4
    // between them had no review.
    EXPECT_TRUE(stamps[5].reviewed);  // 2026-05-11
    EXPECT_TRUE(stamps[3].reviewed);  // 2026-05-09
    EXPECT_FALSE(stamps[4].reviewed);
}

}  // namespace
