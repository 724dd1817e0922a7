#pragma once
// The reference canvas (1600 × 1000, origin bottom-left, y up) and how it sits in the window:
// scaled by scaleFactor to fit and shifted by the letterbox offset (screen pixels, origin
// bottom-left, y up). The screen layer keeps CanvasSpace::Main() up to date with the window.
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

struct CanvasSpace {
    static constexpr float REFERENCE_WIDTH = 1600.0f;
    static constexpr float REFERENCE_HEIGHT = 1000.0f;

    float scaleFactor = 1.0f;
    Vector2 offset;

    // The largest scale at which the whole canvas fits the screen, centred (letterboxed).
    static CanvasSpace Fit(float screenWidth, float screenHeight);
    static Rect ReferenceRect() { return {0.0f, 0.0f, REFERENCE_WIDTH, REFERENCE_HEIGHT}; }

    Vector2 WorldToScreen(Vector2 world) const { return world * scaleFactor + offset; }
    // A zero scale factor (no window yet) maps every screen point to the canvas origin.
    Vector2 ScreenToWorld(Vector2 screen) const {
        return scaleFactor == 0.0f ? Vector2{} : (screen - offset) / scaleFactor;
    }
    Rect WorldToScreen(const Rect& world) const {
        Vector2 min = WorldToScreen(world.min());
        return {min.x, min.y, world.width * scaleFactor, world.height * scaleFactor};
    }

    // Where the canvas sits in the window now; set by the screen layer.
    static CanvasSpace& Main();
};

}  // namespace Engine
