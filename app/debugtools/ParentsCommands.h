#pragma once
// Driver commands of the parents' side (development builds and headless runs only):
//
//   answer-gate right|wrong         types an answer into the open parental gate on its keypad
//                                   (the keys tapped as a finger would) and taps OK: the right
//                                   number, or one that is not it
//   expect-time-played GAME MIN MAX today's stored active seconds of game GAME (a content id
//                                   0–4; all games with -1) lie within MIN..MAX
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterParentsCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
