#include "engine/ui/ScreenCapture.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

std::shared_ptr<Texture> ScreenCapture::CaptureFrame() {
    Renderer* renderer = Renderer::instance();
    if (!renderer) {
        Log::Warning("The screen cannot be captured: no renderer is open");
        return nullptr;
    }
    std::optional<Image> frame = renderer->ReadFrame();
    if (!frame) return nullptr;
    return Texture::FromImage(std::move(*frame), "screen capture " + std::to_string(Time::frameCount));
}

void ScreenCapture::TakeScreenShoot(Callback callback, bool nextFrame) {
    StartTask(Take(std::move(callback), nextFrame));
}

Task ScreenCapture::Take(Callback callback, bool nextFrame) {
    _isTaking = true;
    if (nextFrame) co_await NextFrame();
    co_await WaitEndOfFrame();
    std::shared_ptr<Texture> picture = CaptureFrame();
    _isTaking = false;
    OnDoneCapture.Raise(picture);
    if (callback) callback(picture);
}

}  // namespace Engine::UI
