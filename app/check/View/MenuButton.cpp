#include "app/check/View/MenuButton.h"

#include "app/check/KanjiKakuninManager.h"
#include "app/check/View/KanjiKakuninViewManager.h"
#include "app/check/CheckSounds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

void MenuButton::Start() {
    if (!_btn) _btn = gameObject()->GetComponent<Engine::UI::Button>();
    if (_btn) _btn->onClick += [this] { Clicked(); };
    if (viewManager) {
        viewManager->OnStartAnim += [this] {
            if (_btn) _btn->interactable = false;
        };
        viewManager->OnEndAnim += [this] {
            if (_btn) _btn->interactable = true;
        };
    }
}

void MenuButton::Clicked() {
    if (manager) manager->LoadMenuScene();
    PlayButtonSound(0);
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
