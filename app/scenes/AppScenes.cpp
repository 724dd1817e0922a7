#include "app/scenes/AppScenes.h"

#include <string>

#include "app/progress/Constant.h"
#include "app/scenes/DemoScenes.h"
#include "app/scenes/ExamMenuScene.h"
#include "app/scenes/LessonDrillScene.h"
#include "app/scenes/KanjiKakuninScene.h"
#include "app/scenes/MainMenuScene.h"
#include "app/scenes/NameDrawerScene.h"
#include "app/scenes/PageTurnTestManager.h"
#include "app/scenes/PageTurnTestScene.h"
#include "app/scenes/SettingsScene.h"
#include "app/scenes/StartupScenes.h"
#include "app/scenes/UiBlocksScene.h"
#include "app/scenes/SurfaceLab.h"
#include "engine/core/SceneManager.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void RegisterAppScenes() {
    using Utilities::Constant;
    Engine::SceneManager::RegisterScene(Constant::SPLASHSCREEN_SCENENAME, BuildSplashScreen);
    Engine::SceneManager::RegisterScene(Constant::GRADESELECT_SCENENAME, BuildGradeSelect);
    Engine::SceneManager::RegisterScene(Constant::MAINMENU_SCENENAME, BuildMainMenu);
    Engine::SceneManager::RegisterScene(Constant::LESSONDRILL_SCENENAME, BuildLessonDrill);
    Engine::SceneManager::RegisterScene(Constant::KANJIKAKUNIN_SCENENAME, BuildKanjiKakunin);
    Engine::SceneManager::RegisterScene(Constant::TESTMENU_SCENENAME, BuildExamMenu);
    Engine::SceneManager::RegisterScene(Constant::SETTING_SCENENAME, BuildSettings);
    Engine::SceneManager::RegisterScene(Constant::NAMEDRAWER_SCENENAME, BuildNameDrawer);
    Engine::SceneManager::RegisterScene(std::string(UI_BLOCKS_SCENE), BuildUiBlocks);
    Engine::SceneManager::RegisterScene(std::string(PageTurnTestManager::SCENE_NAME), BuildPageTurnTest);
    Engine::SceneManager::RegisterScene(std::string(DEMO_SPLASH_SCENE), BuildDemoSplash);
    Engine::SceneManager::RegisterScene(std::string(DEMO_SCENE), BuildDemoScene);
    Engine::SceneManager::RegisterScene(std::string(SURFACE_LAB_SCENE), BuildSurfaceLab);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
