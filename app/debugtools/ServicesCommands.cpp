#include "app/debugtools/ServicesCommands.h"

#include <array>
#include <csignal>
#include <string_view>

#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

struct NamedSignal {
    std::string_view name;
    int number;
};

constexpr std::array<NamedSignal, 5> SIGNALS{{{"segv", SIGSEGV}, {"abort", SIGABRT}, {"bus", SIGBUS}, {"fpe", SIGFPE}, {"ill", SIGILL}}};

CommandResult Crash(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() == 1) {
        for (const NamedSignal& signal : SIGNALS) {
            if (command.args[0] != signal.name) continue;
            Engine::Log::Warning("The driver raises {0} on purpose", signal.name);
            std::raise(signal.number);
            return CommandResult::Fail("the app lived through the signal");
        }
    }
    // A fault of the machine itself, not a raised signal (the browser's WebAssembly traps).
    if (command.args.size() == 1 && command.args[0] == "trap") {
        Engine::Log::Warning("The driver traps on purpose");
        __builtin_trap();
    }
    return CommandResult::Fail("usage: crash segv|abort|bus|fpe|ill|trap");
}

}  // namespace

void RegisterServicesCommands() { Engine::HeadlessDriver::Register("crash", Crash); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
