#include "app/debugtools/ParentsCommands.h"

#include <fmt/format.h>

#include <string>

#include "app/parents/ParentalGate.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewClock.h"
#include "engine/core/GameObject.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

CommandResult Tap(const std::string& name, Engine::HeadlessDriver& driver) {
    std::string failure;
    Engine::GameObject* object = Engine::HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    driver.PointerDown(object->transform().worldRect().center());
    driver.PointerUp();
    return CommandResult::Ok();
}

CommandResult AnswerGate(const ScriptCommand& command, Engine::HeadlessDriver& driver) {
    const bool right = command.args.size() == 1 && command.args[0] == "right";
    if (command.args.size() != 1 || (!right && command.args[0] != "wrong")) return CommandResult::Fail("usage: answer-gate right|wrong");
    Engine::GameObject* object = Engine::HeadlessDriver::FindAny("Parental Gate");
    auto* gate = object ? object->GetComponent<Parents::ParentalGate>() : nullptr;
    if (!gate || !gate->isOpen()) return CommandResult::Fail("the parental gate is not open");
    std::string answer = gate->question().answer();
    // Figures of the question are 1–3: a 9 at the end makes a number that is not the answer.
    if (!right) answer.back() = '9';
    for (char digit : answer)
        if (CommandResult tapped = Tap(fmt::format("Gate Key {0}", digit), driver); !tapped.ok) return tapped;
    return Tap("Gate OK", driver);
}

CommandResult ExpectTimePlayed(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto game = command.Number(0);
    const auto least = command.Number(1);
    const auto most = command.Number(2);
    if (command.args.size() != 3 || !game || !least || !most) return CommandResult::Fail("usage: expect-time-played GAME MIN MAX");
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return CommandResult::Fail("the play data is not loaded");
    const int seconds = data->progress().ActiveSeconds(data->currentGradeId(), static_cast<int>(*game), Review::ReviewClock::Today());
    if (seconds < *least || seconds > *most)
        return CommandResult::Fail(fmt::format("game {0} was played {1} s today, not {2}–{3} s", *game, seconds, *least, *most));
    return CommandResult::Ok();
}

}  // namespace

void RegisterParentsCommands() {
    Engine::HeadlessDriver::Register("answer-gate", AnswerGate);
    Engine::HeadlessDriver::Register("expect-time-played", ExpectTimePlayed);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
