#include "app/handwrite/Step.h"

#include "engine/ui/Graphic.h"

namespace Tarvesk::Omblen::Stelvane::KanjiHelpers {

void Step::SetRaycastOff() const {
    for (const auto& marker : {startPoint, endPoint, note}) {
        if (Engine::GameObject* object = marker.get()) {
            for (Engine::UI::Graphic* graphic : object->GetComponentsInChildren<Engine::UI::Graphic>(true))
                graphic->raycastTarget = false;
        }
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiHelpers
