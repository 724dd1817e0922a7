#include "app/menu/GradeSelectViewManager.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void GradeSelectViewManager::Start() {
    _isOpen = true;
    view().SetActive(true);
    OnViewActive += [this] { SlideIn(Engine::Ease::OutCubic); };
    OnViewDeactive += [this] { SlideOut(SlideDirection::Up, Engine::Ease::InCubic); };
    hasInitialized = true;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
