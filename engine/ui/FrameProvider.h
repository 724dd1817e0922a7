#pragma once
// The pictures of an animation, drawn on demand for a point in time. A provider draws frames of
// one fixed size; the animator owns the buffer and shows it after each draw.
//
//   class StrokeAnimationFrames : public Engine::UI::FrameProvider {
//       float duration() const override { return _template.totalSeconds; }
//       int width() const override { return 512; }
//       int height() const override { return 512; }
//       void DrawFrame(float t, Engine::Image& frame) override { /* cairo into frame.data() */ }
//   };
#include "engine/render/Image.h"

namespace Engine::UI {

class FrameProvider {
public:
    virtual ~FrameProvider() = default;
    // Seconds of the whole animation.
    virtual float duration() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws the picture at t (0..duration) into `frame`: width × height RGBA8, straight alpha,
    // rows top first (Image::data, Image::pitch). The buffer holds the previous frame drawn.
    virtual void DrawFrame(float t, Engine::Image& frame) = 0;
};

}  // namespace Engine::UI
