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
    const RectTransform& t = transform();
    return {{t.TransformPoint({local.x, local.y}), t.TransformPoint({local.x, local.yMax()}),
             t.TransformPoint({local.xMax(), local.yMax()}), t.TransformPoint({local.xMax(), local.y})}};
}

bool Graphic::CoversOpaque(const Rect&, float) const { return false; }

}  // namespace Engine::UI
