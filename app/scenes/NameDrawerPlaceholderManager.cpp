#include "app/scenes/NameDrawerPlaceholderManager.h"

#include "app/drill/SoundManager.h"
#include "app/progress/Constant.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void NameDrawerPlaceholderManager::Start() {
    if (menuButton) menuButton->onClick += [this] {
        Managers::SoundManager::instance()->PlayButtonSFX(0);
        Leave();
    };
}

void NameDrawerPlaceholderManager::Update() {
    if (Engine::Input::backKeyUp()) Leave();
}

void NameDrawerPlaceholderManager::Leave() {
    if (_leaving) return;
    _leaving = true;
    Engine::SceneManager::LoadScene(Utilities::Constant::GRADESELECT_SCENENAME);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
