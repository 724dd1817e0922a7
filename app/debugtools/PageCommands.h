#pragma once
// Driver commands for the page navigation of the games:
//
//   open-page-test [PAGE...]   loads the developer page of the navigation ("Page Turn Test")
//                              over the home scene: lesson 0's kanji as pages, the listed
//                              pages (0–9) counted as cleared
//   expect-page N              the navigation bar shows page N (0-based)
//   wait-flip                  steps frames until no page turn or flip is under way
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterPageCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
