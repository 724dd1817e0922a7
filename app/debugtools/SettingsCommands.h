#pragma once
// Driver commands for the settings page:
//
//   expect-switch NAME on|off   the state of the settings switch on that object (name or path)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterSettingsCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
