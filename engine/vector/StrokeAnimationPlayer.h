#pragma once
// Plays a stroke animation as an animated picture: the frame provider an Animator clip draws
// from, rendering each frame with cairo straight into the frame's pixels.
//
//   auto animation = Engine::Vector::StrokeAnimation::FromJson(text, "year4_anim12");
//   animator->clips.push_back({"year4_anim12", "play",
//                              std::make_shared<Engine::Vector::StrokeAnimationPlayer>(*animation, 512, 512)});
#include <cstdint>
#include <span>

#include "engine/ui/FrameProvider.h"
#include "engine/vector/Canvas.h"
#include "engine/vector/StrokeAnimation.h"

namespace Engine::Vector {

class StrokeAnimationPlayer : public Engine::UI::FrameProvider {
public:
    StrokeAnimationPlayer(StrokeAnimation animation, int width, int height, StrokeAnimationStyle style = {});

    float duration() const override { return static_cast<float>(_animation.length); }
    int width() const override { return _canvas.width(); }
    int height() const override { return _canvas.height(); }
    // A frame of another size is left as it is (and logged once).
    void DrawFrame(float t, Engine::Image& frame) override;

    // The frame at `seconds` into any RGBA8 buffer (straight alpha, rows top first).
    void RenderFrame(double seconds, std::span<uint8_t> rgba, size_t pitch);

private:
    StrokeAnimation _animation;
    StrokeAnimationStyle _style;
    Canvas _canvas;
    bool _reportedSize = false;
};

}  // namespace Engine::Vector
