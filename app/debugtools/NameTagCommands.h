#pragma once
// Driver commands for the name tag:
//
//   expect-nametag inked|blank   the grade's stored tag file holds ink (some opaque pixels) or
//                                none (every pixel clear)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterNameTagCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
