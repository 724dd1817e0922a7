#pragma once
// Takes one picture of the rendered screen on request, at the end of a frame, and hands it to
// every callback waiting for it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/render/Image.h"

namespace Tarvesk::Omblen::Stelvane::Screenshot {

using Capture = std::shared_ptr<const Engine::Image>;

class ScreenCapture : public Engine::Component {
public:
    // Raised with every capture; subscribers stay.
    Engine::Event<Capture> OnDoneCapture;

    // Asks for one capture. The callback (may be empty) gets the next capture only. With
    // `nextFrame` the picture is of the frame after this one. Requests of one frame share one
    // capture.
    void TakeScreenShoot(std::function<void(Capture)> callback, bool nextFrame);

    bool isTaking() const { return _isTaking; }

    void Update() override;

private:
    Engine::Task CaptureTask(bool nextFrame);

    std::vector<std::function<void(Capture)>> _waiting;
    bool _isWanted = false;
    bool _isTaking = false;
    bool _nextFrame = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Screenshot
