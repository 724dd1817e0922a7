#include "app/menu/GameSelectViewManager.h"

#include "app/menu/GameSelectManager.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void GameSelectViewManager::Start() {
    if (!manager) manager = GameSelectManager::instance();
    _isOpen = true;
    view().SetActive(true);
    hasInitialized = true;
}

void GameSelectViewManager::ToggleView(bool isActive) {
    ViewParent::ToggleView(isActive);
    if (!isActive && manager) manager->phase = MainPagePhase::Mainpage;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
