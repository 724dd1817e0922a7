#include "engine/vector/StrokeAnimationPlayer.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Engine::Vector {

StrokeAnimationPlayer::StrokeAnimationPlayer(StrokeAnimation animation, int width, int height, StrokeAnimationStyle style)
    : _animation(std::move(animation)), _style(style), _canvas(width, height) {
    // The square box fills the shorter side, centred.
    double side = std::min(_canvas.width(), _canvas.height());
    _canvas.SetBox((_canvas.width() - side) / 2.0, (_canvas.height() - side) / 2.0, side);
}

void StrokeAnimationPlayer::DrawFrame(float t, Engine::Image& frame) {
    if (frame.width() != width() || frame.height() != height()) {
        if (!_reportedSize)
            Log::Warning("stroke animation frame is {0}x{1}, the player draws {2}x{3}; the frame is left as it is",
                         frame.width(), frame.height(), width(), height());
        _reportedSize = true;
        return;
    }
    RenderFrame(t, std::span<uint8_t>(frame.data(), frame.pitch() * frame.height()), frame.pitch());
}

void StrokeAnimationPlayer::RenderFrame(double seconds, std::span<uint8_t> rgba, size_t pitch) {
    _animation.DrawFrame(_canvas, seconds, _style);
    _canvas.CopyRgba(rgba, pitch);
}

}  // namespace Engine::Vector
