#pragma once
// Driver commands that play the home scene through its real paths:
//
//   expect-phase NAME                the main page's phase (Mainpage, KanjiSelect, InGame,
//                                    PopupComplete, InLoading, InPrivacy, InParents)
//   open-game GAME LESSON [KANJI]    starts a game the way a tap in the lesson tabs does (from the
//                                    grade page it first opens the content's tabs): GAME is
//                                    renshuu, kakunin, yomigana, test or tsuika; LESSON 0–20;
//                                    KANJI 0–9, left out for the tests. Returns once the game's
//                                    scene is loaded and active (loading overlay included).
//   launch-game GAME LESSON [KANJI]  the same launch, returning at once (phase InLoading): for
//                                    what happens while the lesson loads
//   expect-kanji CONTENT LESSON KANJI STATE...
//                                    the play-data manager's record of a kanji (CONTENT 0
//                                    practice, 1 kanji check, 2 reading check): each STATE one of
//                                    cleared, not-cleared, pinned, not-pinned, tries=N
//   queue-goal LESSON                queues the goal popup as a finished lesson would (the
//                                    lesson becomes the current one); it shows on the next return
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterGameSelectCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
