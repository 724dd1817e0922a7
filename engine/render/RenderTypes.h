#pragma once
// Plain geometry the renderer draws with. Positions are in the current drawing space: canvas
// units (1600 × 1000, origin bottom-left, y up) when drawing to the screen, target pixels (same
// orientation) when drawing into a render target.
#include <array>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

struct RenderVertex {
    Vector2 position;
    Color color;
    // Texture coordinates, (0,0) the texture's top-left and (1,1) its bottom-right.
    float u = 0.0f;
    float v = 0.0f;
};

// A quad by its corners bottom-left, top-left, top-right, bottom-right (the order of
// RectTransform::GetWorldCorners).
struct RenderQuad {
    std::array<Vector2, 4> corners;

    static RenderQuad FromRect(const Rect& r) {
        return {{{{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}}}};
    }
    // The rectangle turned by `degrees` (anticlockwise) about the pivot point.
    static RenderQuad Rotated(const Rect& r, Vector2 pivot, float degrees);
    // An upright rectangle with its corners in order (the renderer's fast path).
    bool IsUprightRect() const {
        return corners[0].x == corners[1].x && corners[1].y == corners[2].y && corners[2].x == corners[3].x &&
               corners[3].y == corners[0].y && corners[0].x <= corners[3].x && corners[0].y <= corners[1].y;
    }
};

// The part of a texture a quad shows, in texture coordinates (see RenderVertex).
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

}  // namespace Engine
