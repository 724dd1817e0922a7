#include "app/debugtools/CheckCommands.h"

#include <fmt/format.h>

#include "app/check/KanjiKakuninManager.h"
#include "engine/core/Singleton.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

CommandResult ExpectCheckPage(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const std::optional<double> page = command.args.size() == 1 ? command.Number(0) : std::nullopt;
    if (!page) return CommandResult::Fail("usage: expect-check-page N");
    auto* check = Engine::Singleton<KanjiKakuninGame::KanjiKakuninManager>::Get();
    if (!check) return CommandResult::Fail("no check is running");
    if (check->currentIndex() != static_cast<int>(*page))
        return CommandResult::Fail(fmt::format("expected check page {0}, found {1}", *page, check->currentIndex()));
    return CommandResult::Ok();
}

}  // namespace

void RegisterCheckCommands() {
    Engine::HeadlessDriver::Register("expect-check-page", ExpectCheckPage);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
