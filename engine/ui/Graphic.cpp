#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"

namespace Engine::UI {

Color Graphic::drawColor(float groupAlpha) const {
    Color c = Tint(color, _stateTint);
    c.a *= groupAlpha;
    return c;
}

bool Graphic::Raycast(Vector2 canvasPoint) const {
    return transform().ContainsWorldPoint(canvasPoint);
}

RenderQuad Graphic::LocalQuad(const Rect& local) const {
    return {transform().TransformRect(local)};
}

bool Graphic::CoversOpaque(const Rect&, float) const { return false; }

}  // namespace Engine::UI
