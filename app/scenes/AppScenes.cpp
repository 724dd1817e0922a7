#include "app/scenes/AppScenes.h"

#include <string>

#include "app/progress/Constant.h"
#include "app/scenes/DemoScenes.h"
#include "app/scenes/StartupScenes.h"
#include "engine/core/SceneManager.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void RegisterAppScenes() {
    using Utilities::Constant;
    Engine::SceneManager::RegisterScene(Constant::SPLASHSCREEN_SCENENAME, BuildSplashScreen);
    Engine::SceneManager::RegisterScene(Constant::GRADESELECT_SCENENAME, BuildGradeSelect);
    Engine::SceneManager::RegisterScene(std::string(DEMO_SPLASH_SCENE), BuildDemoSplash);
    Engine::SceneManager::RegisterScene(std::string(DEMO_SCENE), BuildDemoScene);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
