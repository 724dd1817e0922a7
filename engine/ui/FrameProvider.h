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
//
// A provider whose frames are whole pictures (a flip-book) gives them with Picture instead, and
// the animator shows them as they are: no buffer, no copy.
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

class FrameProvider {
public:
    virtual ~FrameProvider() = default;
    // Seconds of the whole animation.
    virtual float duration() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Whether the frames are whole pictures (Picture) rather than drawn into the animator's buffer.
    virtual bool showsPictures() const { return false; }
    // The picture to show at t (0..duration) as it is; nullptr keeps the one shown.
    virtual std::shared_ptr<Texture> Picture(float /*t*/) const { return nullptr; }
    // Draws the picture at t (0..duration) into `frame`: width × height RGBA8, straight alpha,
    // rows top first (Image::data, Image::pitch). The buffer holds the previous frame drawn.
    // A provider that shows pictures draws nothing here.
    virtual void DrawFrame(float /*t*/, Engine::Image& /*frame*/) {}
};

}  // namespace Engine::UI
