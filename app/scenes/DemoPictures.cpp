#include "app/scenes/DemoPictures.h"

#include <cmath>

namespace Tarvesk::Omblen::Stelvane::Scenes {

Engine::Image MakeChecker(int size, int cells) {
    Engine::Image image(size, size);
    const int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool dark = ((x / cell) + (y / cell)) % 2 == 0;
            image.SetPixel(x, y, dark ? Engine::Color32{40, 90, 160, 255} : Engine::Color32{250, 200, 60, 255});
        }
    return image;
}

std::vector<Engine::Image> MakeRingFrames(int size, int count) {
    std::vector<Engine::Image> frames;
    const float centre = (size - 1) * 0.5f;
    const float outer = size * 0.46f;
    const float inner = size * 0.34f;
    for (int i = 0; i < count; ++i) {
        const float shown = static_cast<float>(i + 1) / count;
        Engine::Image frame(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = x - centre;
                const float dy = y - centre;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r < inner || r > outer) continue;
                // Clockwise from the top, as a pen draws the circle.
                float turn = std::atan2(dx, dy) / (2.0f * static_cast<float>(M_PI));
                if (turn < 0) turn += 1.0f;
                if (turn <= shown) frame.SetPixel(x, y, {220, 40, 60, 255});
            }
        frames.push_back(std::move(frame));
    }
    return frames;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
