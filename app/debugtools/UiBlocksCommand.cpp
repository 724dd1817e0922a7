#include "app/debugtools/UiBlocksCommand.h"

#include <string>

#include "app/scenes/UiBlocksScene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

namespace {

// Frames a scene load or unload is given before it counts as stuck.
constexpr int MAX_FRAMES = 120;

Engine::CommandResult Await(Engine::AsyncOperation<> operation, const char* what) {
    for (int frame = 0; frame < MAX_FRAMES && !operation.isDone(); ++frame) Engine::HeadlessDriver::StepFrames(1);
    if (!operation.isDone()) return Engine::CommandResult::Fail(std::string("the UI blocks page did not ") + what);
    Engine::HeadlessDriver::StepFrames(1);
    return Engine::CommandResult::Ok();
}

Engine::CommandResult UiBlocks(const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
    const std::string scene(Scenes::UI_BLOCKS_SCENE);
    if (command.args.size() == 1 && command.args[0] == "show")
        return Await(Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive), "load");
    if (command.args.size() == 1 && command.args[0] == "hide")
        return Await(Engine::SceneManager::UnloadSceneAsync(scene), "unload");
    return Engine::CommandResult::Fail("usage: ui-blocks show|hide");
}

}  // namespace

void RegisterUiBlocksCommand() { Engine::HeadlessDriver::Register("ui-blocks", UiBlocks); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
