#pragma once
// The headless driver's "ui-blocks" command, for the gallery:
//
//   ui-blocks show     loads the page of UI blocks over the current scene
//   ui-blocks hide     unloads it again
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterUiBlocksCommand();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
