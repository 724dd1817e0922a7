#include "app/debugtools/SettingsCommands.h"

#include <fmt/format.h>

#include "app/settings/ToggleOption.h"
#include "engine/core/GameObject.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

const char* OnOff(bool on) { return on ? "on" : "off"; }

CommandResult ExpectSwitch(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() != 2 || (command.args[1] != "on" && command.args[1] != "off"))
        return CommandResult::Fail("usage: expect-switch NAME on|off");
    std::string failure;
    Engine::GameObject* object = Engine::HeadlessDriver::FindActive(command.args[0], failure);
    if (!object) return CommandResult::Fail(failure);
    auto* toggle = object->GetComponent<SettingMenu::ToggleOption>();
    if (!toggle) return CommandResult::Fail(fmt::format("\"{0}\" is not a settings switch", command.args[0]));
    const bool expected = command.args[1] == "on";
    if (toggle->isEnable != expected)
        return CommandResult::Fail(fmt::format("the switch \"{0}\" is {1}, not {2}", command.args[0], OnOff(toggle->isEnable), OnOff(expected)));
    return CommandResult::Ok();
}

}  // namespace

void RegisterSettingsCommands() { Engine::HeadlessDriver::Register("expect-switch", ExpectSwitch); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
