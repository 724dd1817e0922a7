#pragma once
// Frames from still pictures shown one after another at a fixed rate (flip-book animations).
#include <vector>

#include "engine/ui/FrameProvider.h"

namespace Engine::UI {

class ImageSequence : public FrameProvider {
public:
    // Every frame is drawn at the size of the first one.
    ImageSequence(std::vector<Engine::Image> frames, float framesPerSecond);

    float duration() const override;
    int width() const override { return _frames.empty() ? 0 : _frames.front().width(); }
    int height() const override { return _frames.empty() ? 0 : _frames.front().height(); }
    void DrawFrame(float t, Engine::Image& frame) override;

private:
    std::vector<Engine::Image> _frames;
    float _framesPerSecond;
};

}  // namespace Engine::UI
