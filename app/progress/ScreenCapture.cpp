#include "app/progress/ScreenCapture.h"

#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Tarvesk::Omblen::Stelvane::Screenshot {

void ScreenCapture::TakeScreenShoot(std::function<void(Capture)> callback, bool nextFrame) {
    _isWanted = true;
    _nextFrame = nextFrame;
    if (callback) _waiting.push_back(std::move(callback));
}

void ScreenCapture::Update() {
    if (!_isWanted) return;
    _isWanted = false;
    StartTask(CaptureTask(_nextFrame));
}

Engine::Task ScreenCapture::CaptureTask(bool nextFrame) {
    _isTaking = true;
    if (nextFrame) co_await Engine::NextFrame();
    co_await Engine::WaitEndOfFrame();
    _isTaking = false;
    Engine::Renderer* renderer = Engine::Renderer::instance();
    std::optional<Engine::Image> frame = renderer ? renderer->ReadFrame() : std::nullopt;
    if (!frame) {
        Engine::Log::Error("The screen could not be captured: {0}", renderer ? "the frame could not be read" : "no renderer is open");
        co_return;
    }
    auto capture = std::make_shared<const Engine::Image>(std::move(*frame));
    // The callbacks of this capture are used once; requests made while they run wait for the next.
    std::vector<std::function<void(Capture)>> waiting = std::move(_waiting);
    _waiting.clear();
    OnDoneCapture.Raise(capture);
    for (auto& callback : waiting) callback(capture);
}

}  // namespace Tarvesk::Omblen::Stelvane::Screenshot
