#include "app/scenes/AppScenes.h"

#include <string>

#include "app/scenes/DemoScenes.h"
#include "engine/core/SceneManager.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void RegisterAppScenes() {
    Engine::SceneManager::RegisterScene(std::string(DEMO_SPLASH_SCENE), BuildDemoSplash);
    Engine::SceneManager::RegisterScene(std::string(DEMO_SCENE), BuildDemoScene);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
