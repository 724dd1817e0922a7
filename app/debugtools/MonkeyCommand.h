#pragma once
// The driver command of the soak run:
//   monkey SEED FRAMES   plays FRAMES frames of random play: taps on random active buttons,
//                        random strokes, the back key now and then; every 100 frames checks that
//                        the main page's phase matches the scenes loaded and that no error was
//                        logged (a child's play must never cause one)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterMonkeyCommand();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
