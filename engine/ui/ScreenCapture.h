#pragma once
// Takes a picture of the screen: on request, at the end of the frame (after it was rendered), or
// at the end of the next frame, the rendered frame is read back into a picture whose pixels can
// be read, cut and encoded, and which can be shown at once (a RawImage's texture). Works headless.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

class ScreenCapture : public Component {
public:
    using Callback = std::function<void(std::shared_ptr<Texture>)>;

    // Raised with every picture taken (null when the screen could not be read).
    Event<std::shared_ptr<Texture>> OnDoneCapture;

    // One picture, handed to OnDoneCapture and then to the callback (which may be empty).
    void TakeScreenShoot(Callback callback = {}, bool nextFrame = false);
    bool isTaking() const { return _isTaking; }

    // Reads the frame rendered last, now (call after the render stage, e.g. after
    // WaitEndOfFrame); null when there is no renderer.
    static std::shared_ptr<Texture> CaptureFrame();

private:
    Task Take(Callback callback, bool nextFrame);
    bool _isTaking = false;
};

}  // namespace Engine::UI
