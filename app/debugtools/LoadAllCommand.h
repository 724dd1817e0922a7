#pragma once
// The headless driver's "load-all" command: loads every lesson of the grade for every content
// kind through the play-data manager and checks that every record field the shipped data can
// fill came back filled.
//
//   load-all [LESSONS]     all lessons, or the first LESSONS of them
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterLoadAllCommand();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
