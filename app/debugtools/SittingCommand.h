#pragma once
// The headless driver's "sitting" command: a child's sitting (Sitting) from the grade page, each
// lesson opened in each of the five games and left again; fails when a visit does not come back
// or anything is logged as an error on the way. Logs each visit's load time and resident memory.
//
//   sitting [LESSONS]      all lessons, or the first LESSONS of them
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterSittingCommand();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
