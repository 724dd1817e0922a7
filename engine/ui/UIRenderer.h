#pragma once
// Draws the UI of every shown scene in hierarchy order and finds what lies under a point.
//
// Order: UI layers (root objects, sorted by Canvas::sortingOrder, then scene load order, the
// surviving scene's objects last), and within a layer parents before children and siblings in
// order. Inactive objects, disabled graphics and scenes whose camera is off are skipped.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Renderer;
}

namespace Engine::UI {

class Graphic;

struct DrawnGraphic {
    Graphic* graphic = nullptr;
    // Product of the CanvasGroup alphas above (and on) the object.
    float alpha = 1.0f;
    // No CanvasGroup above turns raycasts off.
    bool blocksRaycasts = true;
    // Canvas-space clip of the RectMask2D objects above, if any.
    std::optional<Rect> clip;
    // Convex canvas polygon (anticlockwise) of the Mask objects above; empty when none.
    std::vector<Vector2> mask;
};

class UIRenderer {
public:
    // Colour of the canvas behind everything.
    static inline Color clearColor = Color::White();

    static std::vector<DrawnGraphic> CollectGraphics();
    // The render stage of the frame loop: clear, draw, present; a frame that would draw the
    // pixels on screen again (the same Renderer digest) is left out. Whether it drew.
    static bool RenderFrame();
    // Graphics hit at a screen point, front first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);

private:
    static void Draw(Renderer& renderer, const std::vector<DrawnGraphic>& graphics);

    // The frame on screen: its digest, and the renderer's count of frames begun once it was drawn.
    struct ShownFrame {
        uint64_t digest;
        uint64_t frames;
    };
    static inline std::optional<ShownFrame> _shown;
};

}  // namespace Engine::UI
