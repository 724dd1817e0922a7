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
        if (hits.empty()) continue;
        const GameObject* front = hits.front()->gameObject();
        // The button itself, or another button's hit area in front, takes the touch.
        if (const UI::Button* taker = ButtonOf(front); taker && taker->IsInteractable()) continue;
        // What lies in front is drawn over the button: it is covered, not dead.
        const auto frontDrawn = std::find_if(graphics.begin(), graphics.end(),
                                             [&](const UI::DrawnGraphic& g) { return g.graphic == hits.front(); });
        if (frontDrawn != graphics.end() && hits.front()->drawColor(frontDrawn->alpha).a >= INVISIBLE_ALPHA) continue;
        dead.push_back(fmt::format("{0} (its touch goes to the invisible {1})", PathOf(button->gameObject()), PathOf(front)));
    }
    return dead;
}

}  // namespace Engine
