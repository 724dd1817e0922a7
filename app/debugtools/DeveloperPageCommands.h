#pragma once
// The headless driver's commands that put a developer page over the current scene, for the
// gallery and the scripts:
//
//   ui-blocks show|hide     the page of every UI block and picture ("UI Blocks")
//   surface-lab show|hide   one writing surface of each kind ("Surface Lab")
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterDeveloperPageCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
