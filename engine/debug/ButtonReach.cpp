#include "engine/debug/ButtonReach.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIRenderer.h"

namespace Engine {

namespace {

std::string PathOf(const GameObject* object) {
    std::string path = object->name();
    for (const GameObject* parent = object->parent(); parent; parent = parent->parent()) path = parent->name() + "/" + path;
    return path;
}

// The button an object belongs to: its own, or the nearest one above it.
const UI::Button* ButtonOf(const GameObject* object) {
    for (; object; object = object->parent())
        if (const auto* button = object->GetComponent<UI::Button>()) return button;
    return nullptr;
}

}  // namespace

std::vector<std::string> ButtonReach::DeadButtons() {
    std::vector<std::string> dead;
    const std::vector<UI::DrawnGraphic> graphics = UI::UIRenderer::CollectGraphics();
    const Rect canvas = CanvasSpace::ReferenceRect();
    for (const UI::DrawnGraphic& drawn : graphics) {
        auto* button = drawn.graphic->gameObject()->GetComponent<UI::Button>();
        if (!button || !button->IsInteractable()) continue;
        if (drawn.graphic->drawColor(drawn.alpha).a < INVISIBLE_ALPHA) continue;
        const Vector2 centre = button->transform().worldRect().center();
        if (!canvas.Contains(centre)) continue;
        const std::vector<UI::Graphic*> hits = UI::UIRenderer::RaycastAll(CanvasSpace::Main().WorldToScreen(centre));
        // A button clipped away at its centre (a list scrolled past it) is not shown there.
        if (std::find(hits.begin(), hits.end(), drawn.graphic) == hits.end()) continue;
        const GameObject* front = hits.front()->gameObject();
        // The button itself, or another button's hit area in front, takes the touch.
        if (const UI::Button* taker = ButtonOf(front); taker && taker->IsInteractable()) continue;
        // Something drawn in front of the button, under the invisible catcher, covers it: not shown.
        bool covered = false;
        for (const UI::Graphic* hit : hits) {
            if (hit == drawn.graphic) break;
            const auto hitDrawn = std::find_if(graphics.begin(), graphics.end(),
                                               [&](const UI::DrawnGraphic& g) { return g.graphic == hit; });
            if (hitDrawn != graphics.end() && hit->drawColor(hitDrawn->alpha).a >= INVISIBLE_ALPHA) {
                covered = true;
                break;
            }
        }
        if (covered) continue;
        dead.push_back(fmt::format("{0} (its touch goes to the invisible {1})", PathOf(button->gameObject()), PathOf(front)));
    }
    return dead;
}

}  // namespace Engine
