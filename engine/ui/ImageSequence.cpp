#include "engine/ui/ImageSequence.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::UI {

namespace {

ImageSequence::PictureOf HeldPictures(std::vector<Engine::Image> frames) {
    std::vector<std::shared_ptr<Texture>> pictures;
    pictures.reserve(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        pictures.push_back(Texture::FromImage(std::move(frames[i]), "animation frame " + std::to_string(i)));
    return [pictures = std::move(pictures)](size_t index) { return pictures[index]; };
}

}  // namespace

ImageSequence::ImageSequence(size_t count, int width, int height, PictureOf pictureOf, float framesPerSecond)
    : _count(pictureOf ? count : 0),
      _width(width),
      _height(height),
      _pictureOf(std::move(pictureOf)),
      _framesPerSecond(framesPerSecond > 0.0f ? framesPerSecond : 1.0f) {}

ImageSequence::ImageSequence(std::vector<Engine::Image> frames, float framesPerSecond)
    : ImageSequence(0, 0, 0, nullptr, framesPerSecond) {
    if (frames.empty()) return;
    _count = frames.size();
    _width = frames.front().width();
    _height = frames.front().height();
    _pictureOf = HeldPictures(std::move(frames));
}

float ImageSequence::duration() const {
    return static_cast<float>(_count) / _framesPerSecond;
}

std::shared_ptr<Texture> ImageSequence::Picture(float t) const {
    if (_count == 0) return nullptr;
    const auto last = static_cast<long>(_count) - 1;
    const long index = std::clamp(static_cast<long>(std::floor(t * _framesPerSecond)), 0L, last);
    return _pictureOf(static_cast<size_t>(index));
}

}  // namespace Engine::UI
