#include "app/scenes/PlaceholderGameManager.h"

#include "app/drill/SoundManager.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/GradeSelectManager.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void PlaceholderGameManager::Start() {
    PlaceOffScreen(-1.0f);
    OnViewActive += [this] { SlideIn(Engine::Ease::OutCirc); };
    OnViewDeactive += [this] {
        SlideOut(UI::SlideDirection::Down, Engine::Ease::InCirc, [this] {
            view().SetActive(false);
            Managers::GarbageCollectorManager::Collect();
            Engine::SceneManager::UnloadSceneAsync(sceneName);
        });
    };
    // The home scene goes dark once the view covers it.
    OnEndAnim += [this] {
        if (isOpen()) {
            if (UI::GradeSelectManager* home = UI::GradeSelectManager::instance()) home->ToggleCamera(false);
        }
    };
    if (menuButton) menuButton->onClick += [this] {
        Managers::SoundManager::instance()->PlayButtonSFX(0);
        Close();
    };
    hasInitialized = true;
    ToggleView(true);
}

void PlaceholderGameManager::Update() {
    if (Engine::Input::backKeyUp()) Close();
}

void PlaceholderGameManager::Close() {
    // Only once, and only after the view has come in.
    if (_closing || !isOpen() || Engine::Tweens::IsTweening(&view().transform())) return;
    _closing = true;
    UI::GameSelectManager* main = UI::GameSelectManager::instance();
    if (main) {
        main->SetSceneStatus(sceneStatusId, false);
        main->OnBackToMenu.Raise();
    }
    if (UI::GradeSelectManager* home = UI::GradeSelectManager::instance()) home->ToggleCamera(true);
    ToggleView(false);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
