/*
 * Redraws the Image's rounded face when the object's size changes; the size is recorded only after
 * drawing, so a missing Image is retried next time.
 */
#include "app/ui/PanelFace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void PanelFace::Update() {
    const Engine::Vector2 size = transform().rect().size();
    if (size == _drawnSize || size.x <= 0.0f || size.y <= 0.0f) return;
    auto* face = GetComponent<Engine::UI::Image>();
    if (!face) return;
    face->sprite = ShapeTextures::RoundedRect(size, style);
    _drawnSize = size;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
