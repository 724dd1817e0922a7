#pragma once
// Driver commands of today's review (development builds and headless runs only):
//
//   advance-clock DAYS              the app's notion of now moved on by DAYS (back when negative),
//                                   kept across a restart
//   expect-review-due N             N items are due today
//   expect-review KANJI W|R due-in DAYS [reps N]   an item's next review is DAYS after today
//                                   (0: due today or overdue), after N reviews
//   expect-review-session ITEM...   today's session starts with these items, each a kanji and
//                                   W or R (案W 愛R …)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterReviewCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
