#pragma once
// Renders the frames of a stroke animation into RGBA pixels for a texture: what an animated
// picture shows while it plays. Keeps its canvas, so playing costs one cairo draw a frame.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/vector/Canvas.h"
#include "engine/vector/StrokeAnimation.h"

namespace Engine::Vector {

class StrokeAnimationPlayer {
public:
    StrokeAnimationPlayer(StrokeAnimation animation, int width, int height, StrokeAnimationStyle style = {});

    double length() const { return _animation.length; }
    int width() const { return _canvas.width(); }
    int height() const { return _canvas.height(); }

    // The frame at `seconds`: RGBA8, straight alpha, rows top first, width × 4 bytes a row.
    const std::vector<uint8_t>& RenderFrame(double seconds);
    // The same into a caller's buffer (for example a texture's pixels) with its own row pitch.
    void RenderFrame(double seconds, std::span<uint8_t> rgba, size_t pitch);

private:
    StrokeAnimation _animation;
    StrokeAnimationStyle _style;
    Canvas _canvas;
    std::vector<uint8_t> _pixels;
};

}  // namespace Engine::Vector
