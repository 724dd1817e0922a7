#include "app/drill/MenuButton.h"

#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/SoundManager.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

void MenuButton::Start() {
    if (!button) button = gameObject()->GetComponent<Engine::UI::Button>();
    if (!button) return;
    button->onClick += [this] {
        Managers::SoundManager::instance()->PlayButtonSFX(0);
        if (!manager) return;
        manager->LoadMenuScene();
        manager->ClearDrawer();
    };
    if (lessonDrillView) {
        lessonDrillView->OnStartAnim += [this] { button->interactable = false; };
        lessonDrillView->OnEndAnim += [this] { button->interactable = true; };
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
