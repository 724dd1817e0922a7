#pragma once
// Driver commands of the parents' side (development builds and headless runs only):
//
//   answer-gate right|wrong         types an answer into the open parental gate on its keypad
//                                   (the keys tapped as a finger would) and taps OK: the right
//                                   number, or one that is not it
//   expect-time-played GAME MIN MAX today's stored active seconds of game GAME (a content id
//                                   0–4; all games with -1) lie within MIN..MAX
//   record-finished-grade           the finished grade of the benchmarks (FinishedGrade): every
//                                   kanji cleared with its writings, every test taken five times
//   record-time-played GAME DAYS_AGO SECONDS   time played in game GAME on a day before today
//   record-wrong LESSON KANJI TRIES the kanji check's wrong answers of a kanji
//   expect-parents-view NAME        the parents' page shows that view (week, month, lessons,
//                                   weakest, writing)
//   expect-weakest KANJI...         the weakest kanji the parents' page lists, in order
//   parents-report FILE             writes the printable report as the page's button does, to
//                                   FILE (relative to the data directory); fails when it was not
//                                   written, with the message the page would show
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterParentsCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
