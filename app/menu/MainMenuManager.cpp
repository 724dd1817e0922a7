#include "app/menu/MainMenuManager.h"

#include "app/drill/SoundManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/progress/Constant.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Utilities::Constant;

MainMenuManager* MainMenuManager::instance() {
    return Engine::Singleton<MainMenuManager>::GetOrWarn("Manager haven't initiated yet...");
}

void MainMenuManager::Awake() {
    Engine::Singleton<MainMenuManager>::Set(this);
    isMainMenuLoaded = false;
    if (exitButton) exitButton->onClick += [this] { OnExitApp(); };
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void MainMenuManager::Start() { Managers::SoundManager::instance()->PlayBGM(); }

void MainMenuManager::Update() {
    // Only on the title scene: once the home scene has replaced it, its own back key rules.
    if (!Engine::Input::backKeyUp() || Engine::SceneManager::GetSceneByName(Constant::GRADESELECT_SCENENAME)) return;
    Engine::Log::Info("Quit");
    Engine::Application::Quit();
}

void MainMenuManager::OnExitApp() {
    Engine::Log::Info("Quitting...");
    Engine::Application::Quit();
}

void MainMenuManager::GoToGameMenu() {
    if (!isLoadAddictive) {
        Engine::SceneManager::LoadScene(Constant::GRADESELECT_SCENENAME);
    } else if (isMainMenuLoaded) {
        if (GradeSelectManager* manager = GradeSelectManager::instance()) manager->ToggleCanvas();
    } else {
        Engine::SceneManager::LoadScene(Constant::GRADESELECT_SCENENAME, Engine::LoadSceneMode::Additive);
    }
}

void MainMenuManager::SetGameMenu(GradeSelectManager* mng, ViewParent* view) {
    _mainMenu = mng;
    _mainMenuView = view;
    isMainMenuLoaded = true;
}

void MainMenuManager::PlaySFXButton(int index) { Managers::SoundManager::instance()->PlayButtonSFX(index); }

}  // namespace Tarvesk::Omblen::Stelvane::UI
