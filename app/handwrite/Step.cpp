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

std::vector<Engine::Vector2> Step::WorldPath() const {
    Engine::GameObject* start = startPoint.get();
    if (path.empty() || !start || !start->parent()) return {};
    const Engine::Rect guide = start->parent()->transform().worldRect();
    std::vector<Engine::Vector2> world;
    world.reserve(path.size());
    for (Engine::Vector2 unit : path) world.push_back({guide.x + unit.x * guide.width, guide.y + (1.0f - unit.y) * guide.height});
    return world;
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiHelpers
