#pragma once
// Driver commands for the outside services:
//
//   crash SIGNAL   raises a fatal signal (segv, abort, bus, fpe or ill) in the app, so a script
//                  can check the crash report it leaves and what the next start says of it
//   crash trap     a fault of the machine itself (an illegal instruction; a trap of the
//                  browser's WebAssembly, where no signal handler runs)
namespace Tarvesk::Omblen::Stelvane::DebugTools {

void RegisterServicesCommands();

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
