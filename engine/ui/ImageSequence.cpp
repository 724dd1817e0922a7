#include "engine/ui/ImageSequence.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::UI {

ImageSequence::ImageSequence(std::vector<Engine::Image> frames, float framesPerSecond)
    : _frames(std::move(frames)), _framesPerSecond(framesPerSecond > 0.0f ? framesPerSecond : 1.0f) {}

float ImageSequence::duration() const {
    return static_cast<float>(_frames.size()) / _framesPerSecond;
}

void ImageSequence::DrawFrame(float t, Engine::Image& frame) {
    if (_frames.empty()) return;
    const auto last = static_cast<long>(_frames.size()) - 1;
    const long index = std::clamp(static_cast<long>(std::floor(t * _framesPerSecond)), 0L, last);
    const Engine::Image& source = _frames[static_cast<size_t>(index)];
    if (source.width() == frame.width() && source.height() == frame.height()) {
        std::memcpy(frame.data(), source.data(), frame.pitch() * static_cast<size_t>(frame.height()));
        return;
    }
    frame.Fill({});
    for (int y = 0; y < std::min(frame.height(), source.height()); ++y)
        for (int x = 0; x < std::min(frame.width(), source.width()); ++x) frame.SetPixel(x, y, source.GetPixel(x, y));
}

}  // namespace Engine::UI
