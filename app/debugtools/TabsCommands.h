#pragma once
// Driver commands that record results the way the games do, for scripts of the grade page and
// the lesson tabs while a game scene is only a stand-in:
//
//   record-practice TRIES        the current kanji (play-data manager's ids) practised TRIES
//                                times: a try count and a written image per try, cleared at 5
//   record-check                 the current kanji cleared in the current check (the kanji
//                                check also keeps a written image)
//   record-test RIGHT [ANSWERED] an attempt at the current test: ANSWERED of its 20 problems
//                                (all by default), the first RIGHT of them right, dated today
//   set-hide-test2 on|off        the grade's hide-test-2 setting, as the settings page sets it
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterTabsCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
