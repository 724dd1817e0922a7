/*
 * Script commands that move the review clock and check the spaced review queue against it. The
 * checks take the store from ReviewService, which is null until content is loaded, and ask its
 * book for due counts, item states or today's session. They all measure from ReviewClock's today,
 * so an earlier advance-clock shifts what they see. Items are written as a kanji followed by the
 * letter of its kind, and the two helpers translate in both directions.
 */
#include "app/debugtools/ReviewCommands.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/review/ReviewClock.h"
#include "app/review/ReviewService.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;
using Review::ItemKind;
using Review::ReviewItem;

namespace {

// "案W" → the writing item of 案.
std::optional<ReviewItem> ItemNamed(const std::string& kanji, const std::string& kind) {
    // An unknown kind or an empty kanji gives no item. Whether the book holds the item is not
    // asked here; ExpectReview does that with Knows.
    const auto named = ReviewItem::KindNamed(kind);
    if (kanji.empty() || !named) return std::nullopt;
    return ReviewItem{kanji, *named};
}

// The way back from ItemNamed: the writing item of 案 becomes "案W", the form scripts use for
// session items.
std::string Named(const ReviewItem& item) { return item.kanji + std::string(ReviewItem::KindName(item.kind)); }

CommandResult AdvanceClock(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const std::optional<double> days = command.args.size() == 1 ? command.Number(0) : std::nullopt;
    if (!days) return CommandResult::Fail("usage: advance-clock DAYS");
    // The cast drops fractions towards zero: 1.9 moves the clock one day on, -1.9 one day back.
    Review::ReviewClock::Advance(static_cast<int>(*days));
    return CommandResult::Ok();
}

CommandResult ExpectReviewDue(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const std::optional<double> count = command.args.size() == 1 ? command.Number(0) : std::nullopt;
    if (!count) return CommandResult::Fail("usage: expect-review-due N");
    const Review::ReviewStore* store = Review::ReviewService::Store();
    if (!store) return CommandResult::Fail("the review log is not loaded (no content yet)");
    const int due = store->book().DueCount(Review::ReviewClock::Today());
    if (due != static_cast<int>(*count)) return CommandResult::Fail(fmt::format("{0} items are due today, not {1}", due, *count));
    return CommandResult::Ok();
}

CommandResult ExpectReview(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto& a = command.args;
    // Two shapes are accepted: four arguments, or six with "reps" as the fifth. In "案 W due-in 3
    // reps 2" the days are argument 3 and the count argument 5. Both numbers are proved readable
    // here, which the dereferences further down rely on.
    const bool withReps = a.size() == 6 && a[4] == "reps";
    if ((a.size() != 4 && !withReps) || a[2] != "due-in" || !command.Number(3) || (withReps && !command.Number(5)))
        return CommandResult::Fail("usage: expect-review KANJI W|R due-in DAYS [reps N]");
    const auto item = ItemNamed(a[0], a[1]);
    if (!item) return CommandResult::Fail("expect-review: the kind is W or R");
    const Review::ReviewStore* store = Review::ReviewService::Store();
    if (!store) return CommandResult::Fail("the review log is not loaded (no content yet)");
    // Asked before the state is read, so an item outside the queue gets its own message instead of
    // a comparison of days.
    if (!store->book().Knows(*item)) return CommandResult::Fail(fmt::format("{0} is not in the review queue", Named(*item)));
    const Review::MemoryState state = store->book().StateOf(*item);
    // Overdue items count as due in 0 days: due day 97 with today 100 gives -3, raised to 0. A
    // DAYS of -1 or less can therefore not match.
    const int dueIn = std::max(0, state.dueDay - Review::ReviewClock::Today());
    if (dueIn != static_cast<int>(*command.Number(3)))
        return CommandResult::Fail(fmt::format("{0} is due in {1} days, not {2}", Named(*item), dueIn, a[3]));
    if (withReps && state.reps != static_cast<int>(*command.Number(5)))
        return CommandResult::Fail(fmt::format("{0} has {1} reviews, not {2}", Named(*item), state.reps, a[5]));
    return CommandResult::Ok();
}

CommandResult ExpectReviewSession(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.empty()) return CommandResult::Fail("usage: expect-review-session ITEM...");
    const Review::ReviewStore* store = Review::ReviewService::Store();
    if (!store) return CommandResult::Fail("the review log is not loaded (no content yet)");
    const auto session = store->book().Session(Review::ReviewClock::Today());
    std::string found;
    // Collected in full before the comparison, so a mismatch at the first item still reports the
    // whole session. Each item brings its own leading space, which the message relies on.
    for (const ReviewItem& item : session) found += " " + Named(item);
    // Only the start is compared: for the session 案W 愛R, the argument 案W alone passes. The length
    // test comes first, so a session shorter than the list fails without being indexed past its
    // end.
    for (size_t i = 0; i < command.args.size(); ++i)
        if (i >= session.size() || Named(session[i]) != command.args[i])
            return CommandResult::Fail(fmt::format("today's session is{0}", found.empty() ? " empty" : found));
    return CommandResult::Ok();
}

}  // namespace

void RegisterReviewCommands() {
    Engine::HeadlessDriver::Register("advance-clock", AdvanceClock);
    Engine::HeadlessDriver::Register("expect-review-due", ExpectReviewDue);
    Engine::HeadlessDriver::Register("expect-review", ExpectReview);
    Engine::HeadlessDriver::Register("expect-review-session", ExpectReviewSession);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
