#include "app/debugtools/DeveloperPageCommands.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "app/scenes/SurfaceLab.h"
#include "app/scenes/UiBlocksScene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

namespace {

// Frames a scene load or unload is given before it counts as stuck.
constexpr int MAX_FRAMES = 120;

Engine::CommandResult Await(Engine::AsyncOperation<> operation, std::string_view scene, const char* what) {
    for (int frame = 0; frame < MAX_FRAMES && !operation.isDone(); ++frame) Engine::HeadlessDriver::StepFrames(1);
    if (!operation.isDone()) return Engine::CommandResult::Fail(fmt::format("the page \"{0}\" did not {1}", scene, what));
    Engine::HeadlessDriver::StepFrames(1);
    return Engine::CommandResult::Ok();
}

// "NAME show|hide": loads the scene over the current one, or unloads it.
void RegisterPage(const char* name, std::string_view scene) {
    Engine::HeadlessDriver::Register(name, [name, scene](const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
        const std::string sceneName(scene);
        if (command.args.size() == 1 && command.args[0] == "show")
            return Await(Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive), scene, "load");
        if (command.args.size() == 1 && command.args[0] == "hide")
            return Await(Engine::SceneManager::UnloadSceneAsync(sceneName), scene, "unload");
        return Engine::CommandResult::Fail(fmt::format("usage: {0} show|hide", name));
    });
}

}  // namespace

void RegisterDeveloperPageCommands() {
    RegisterPage("ui-blocks", Scenes::UI_BLOCKS_SCENE);
    RegisterPage("surface-lab", Scenes::SURFACE_LAB_SCENE);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
