#include "engine/vector/StrokeAnimationPlayer.h"

#include <algorithm>

namespace Engine::Vector {

StrokeAnimationPlayer::StrokeAnimationPlayer(StrokeAnimation animation, int width, int height, StrokeAnimationStyle style)
    : _animation(std::move(animation)), _style(style), _canvas(width, height) {
    // The square box fills the shorter side, centred.
    double side = std::min(_canvas.width(), _canvas.height());
    _canvas.SetBox((_canvas.width() - side) / 2.0, (_canvas.height() - side) / 2.0, side);
}

const std::vector<uint8_t>& StrokeAnimationPlayer::RenderFrame(double seconds) {
    _pixels.resize(static_cast<size_t>(_canvas.width()) * _canvas.height() * 4);
    RenderFrame(seconds, _pixels, static_cast<size_t>(_canvas.width()) * 4);
    return _pixels;
}

void StrokeAnimationPlayer::RenderFrame(double seconds, std::span<uint8_t> rgba, size_t pitch) {
    _animation.DrawFrame(_canvas, seconds, _style);
    _canvas.CopyRgba(rgba, pitch);
}

}  // namespace Engine::Vector
