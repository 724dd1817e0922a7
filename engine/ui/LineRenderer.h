#pragma once
// A line through points, drawn as a strip of triangles with round ends (ink, free drawing).
// Points are canvas positions, or positions in the object's local space when useWorldSpace is off.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class LineRenderer : public Graphic {
public:
    LineRenderer() { raycastTarget = false; }

    std::vector<Vector2> points;
    float width = 12.0f;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPosition(int index, Vector2 point);
    void AddPoint(Vector2 point) { points.push_back(point); }
    void Clear() { points.clear(); }

    void Draw(Renderer& renderer, float groupAlpha) override;
};

}  // namespace Engine::UI
