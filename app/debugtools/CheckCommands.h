#pragma once
// Driver command of the kanji and reading check (development builds and headless runs only):
//
//   expect-check-page N    the running check shows page N (0-based)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterCheckCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
