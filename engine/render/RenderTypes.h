#pragma once
// Plain geometry the renderer draws with. Positions are in the current drawing space: canvas
// units (1600 × 1000, origin bottom-left, y up) when drawing to the screen, target pixels (same
// orientation) when drawing into a render target.
#include "engine/render/Color.h"

namespace Engine {

struct RenderPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct RenderRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(float px, float py) const {
        return px >= x && py >= y && px <= x + width && py <= y + height;
    }
};

struct RenderVertex {
    RenderPoint position;
    Color color;
    // Texture coordinates, (0,0) the texture's top-left and (1,1) its bottom-right.
    float u = 0.0f;
    float v = 0.0f;
};

// A quad given by its corners in the order bottom-left, bottom-right, top-right, top-left.
struct RenderQuad {
    RenderPoint corners[4];

    static RenderQuad FromRect(const RenderRect& r) {
        return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
    }
    // The rectangle turned by `degrees` (anticlockwise) about the pivot point.
    static RenderQuad Rotated(const RenderRect& r, RenderPoint pivot, float degrees);
    bool IsAxisAligned() const {
        return corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
               corners[2].y == corners[3].y && corners[3].x == corners[0].x;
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
