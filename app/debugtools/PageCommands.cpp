#include "app/debugtools/PageCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <vector>

#include "app/menu/FlipBookEffect.h"
#include "app/menu/TopButtonManager.h"
#include "app/scenes/PageTurnTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;

namespace {

// Long enough for a run of ten turns.
constexpr int FLIP_DEADLINE_FRAMES = 60 * 30;

bool ParsePage(const std::string& text, int& page) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
    return error == std::errc() && end == text.data() + text.size() && page >= 0 && page <= 9;
}

// The bar of the game in front: the last one of the loaded scenes that is active.
UI::TopButtonManager* FrontBar() {
    std::vector<UI::TopButtonManager*> bars = Engine::GameObject::FindObjectsOfType<UI::TopButtonManager>();
    return bars.empty() ? nullptr : bars.back();
}

bool Turning() {
    for (auto* bar : Engine::GameObject::FindObjectsOfType<UI::TopButtonManager>()) {
        if (bar->isTurning()) return true;
    }
    for (auto* flip : Engine::GameObject::FindObjectsOfType<UI::FlipBookEffect>()) {
        if (flip->isAnimating()) return true;
    }
    return false;
}

CommandResult OpenPageTest(const ScriptCommand& command, Engine::HeadlessDriver&) {
    std::vector<int> cleared;
    for (const std::string& arg : command.args) {
        int page = 0;
        if (!ParsePage(arg, page)) return CommandResult::Fail(fmt::format("\"{0}\" is not a page 0–9", arg));
        cleared.push_back(page);
    }
    const std::string scene(Scenes::PageTurnTestManager::SCENE_NAME);
    Scenes::PageTurnTestManager::clearedPages = cleared;
    Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    for (int i = 0; i < 120 && !Engine::GameObject::FindObjectOfType<Scenes::PageTurnTestManager>(); ++i) {
        Engine::HeadlessDriver::StepFrames(1);
    }
    if (!Engine::GameObject::FindObjectOfType<Scenes::PageTurnTestManager>()) {
        return CommandResult::Fail(fmt::format("the scene \"{0}\" did not load", scene));
    }
    Engine::SceneManager::SetActiveScene(scene);
    // Its first frames: the bar starts and the input blocker's start-up time passes.
    Engine::HeadlessDriver::StepFrames(20);
    return CommandResult::Ok();
}

CommandResult ExpectPage(const ScriptCommand& command, Engine::HeadlessDriver&) {
    int page = 0;
    if (command.args.size() != 1 || !ParsePage(command.args[0], page)) {
        return CommandResult::Fail("expect-page takes one page 0–9");
    }
    UI::TopButtonManager* bar = FrontBar();
    if (!bar) return CommandResult::Fail("no navigation bar is shown");
    if (bar->iconIndex() != page) {
        return CommandResult::Fail(fmt::format("the navigation bar shows page {0}, not {1}", bar->iconIndex(), page));
    }
    return CommandResult::Ok();
}

CommandResult WaitFlip(const ScriptCommand&, Engine::HeadlessDriver&) {
    for (int i = 0; i < FLIP_DEADLINE_FRAMES && Turning(); ++i) Engine::HeadlessDriver::StepFrames(1);
    if (Turning()) return CommandResult::Fail("pages were still turning after 30 s");
    return CommandResult::Ok();
}

}  // namespace

void RegisterPageCommands() {
    Engine::HeadlessDriver::Register("open-page-test", OpenPageTest);
    Engine::HeadlessDriver::Register("expect-page", ExpectPage);
    Engine::HeadlessDriver::Register("wait-flip", WaitFlip);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
