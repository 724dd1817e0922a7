#pragma once
// The headless driver's commands for the practice drill's scripts:
//
//   expect-drill passes N          the page's kanji has N passes written (the instruction manager)
//   expect-drill strip N           the result strip shows the child's writing in slots 1…N, blanks after
//   expect-drill stroke N          the stroke of the pass traced now (0-based)
//   expect-drill hint shown|hidden the hint running along a stroke missed twice
//   expect-drill alpha X           the model picture's alpha (±0.001)
//   expect-drill markers shown|hidden   the guide's start and end markers of the step, as drawn
//   expect-drill wrong-sign shown|hidden   a wrong stroke's red trace and the start marker's pulse
//   expect-drill mode intro|writing
//   expect-drill page N            the page shown (0-based)
//   expect-drill praise shown|hidden    the flower circle
//   expect-drill cleared LESSON KANJI yes|no   the practice mark in the progress FILE
//   expect-drill animation playing|stopped     the stroke-order animation in the writing square
//   expect-drill card-animation playing|stopped   the one over the kanji card (a replay in the introduction)
//   trace-pass [N]                 traces the strokes left in the current pass (or the next N),
//                                  along the kanji's own centre lines where they fit the guide,
//                                  else with the surfaces' straight trace
//   set-skip intro|anim on|off     the grade's skip setting, as the settings page stores it
//   write-file NAME TEXT           a file of the data directory holding TEXT (a damaged file)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterDrillCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
