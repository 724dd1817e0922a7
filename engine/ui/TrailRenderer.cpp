#include "engine/ui/TrailRenderer.h"

#include "engine/core/GameObject.h"

namespace Engine::UI {

void TrailRenderer::Update() {
    if (!emitting) return;
    const Vector2 position = transform().position();
    if (points.empty() || Vector2::Distance(points.back(), position) >= minVertexDistance) points.push_back(position);
}

}  // namespace Engine::UI
