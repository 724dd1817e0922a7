#pragma once
// A line left behind by its moving object: while emitting, each frame's position (the object's
// pivot on the canvas) is added when it has moved at least minVertexDistance. The ink stays until
// Clear; switching emission off keeps it.
#include "engine/ui/LineRenderer.h"

namespace Engine::UI {

class TrailRenderer : public LineRenderer {
public:
    bool emitting = false;
    float minVertexDistance = 1.0f;

protected:
    void Update() override;
};

}  // namespace Engine::UI
