#include "engine/ui/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

void LineRenderer::SetPosition(int index, Vector2 point) {
    if (index < 0) return;
    if (index >= positionCount()) points.resize(static_cast<size_t>(index) + 1, point);
    points[static_cast<size_t>(index)] = point;
}

void LineRenderer::Draw(Renderer& renderer, float groupAlpha) {
    if (points.empty()) return;
    if (useWorldSpace) {
        renderer.DrawPolyline(points, width, drawColor(groupAlpha));
        return;
    }
    std::vector<Vector2> world;
    world.reserve(points.size());
    for (const Vector2& p : points) world.push_back(transform().TransformPoint(p));
    renderer.DrawPolyline(world, width, drawColor(groupAlpha));
}

}  // namespace Engine::UI
