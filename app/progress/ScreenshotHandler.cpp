#include "app/progress/ScreenshotHandler.h"

#include <cfenv>
#include <cmath>

#include "app/progress/Constant.h"
#include "app/progress/SaveDataManager.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Screenshot {

using Utilities::Constant;

namespace {

int RoundHalfToEven(float value) {
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int rounded = static_cast<int>(std::nearbyint(value));
    std::fesetround(mode);
    return rounded;
}

bool IsBackground(Engine::Color32 pixel) {
    auto above = [](uint8_t channel) { return channel / 255.0f > ScreenshotHandler::INK_THRESHOLD; };
    return above(pixel.r) || above(pixel.g) || above(pixel.b);
}

}  // namespace

void ScreenshotHandler::TakeScreenShot() {
    DisableAllUI(false);
    if (!screenCapture) {
        Engine::Log::Error("The screenshot handler of {0} has no screen capture to take the picture with", gameObject()->name());
        DisableAllUI(true);
        return;
    }
    // The capture may outlive this handler (a scene change before the end of the frame).
    screenCapture->TakeScreenShoot(
        [self = Engine::WeakRef<ScreenshotHandler>(this)](const Capture& txt) {
            if (ScreenshotHandler* handler = self.get()) handler->OnCaptureDone(txt);
        },
        false);
}

void ScreenshotHandler::OnCaptureDone(const Capture& txt) {
    const Area area = MeasureArea();
    auto cut = std::make_shared<const Engine::Image>(CutOutInk(*txt, static_cast<int>(area.bottomLeft.x),
                                                               static_cast<int>(area.bottomLeft.y), area.width, area.height));
    if (enableLog) Engine::Log::Info("Cut out the writing area: {0} x {1}", area.width, area.height);
    OnDoneCrop.Raise(cut);
    DisableAllUI(true);
}

void ScreenshotHandler::DisableAllUI(bool isActive) {
    for (Engine::GameObject* object : willBeDisabledObjects)
        if (object) object->SetActive(isActive);
    for (Engine::GameObject* object : willBeEnabledObjects)
        if (object) object->SetActive(!isActive);
}

ScreenshotHandler::Area ScreenshotHandler::MeasureArea() const {
    if (!endBottomLeft || !endTopRight) {
        Engine::Log::Error("The screenshot handler of {0} has no writing-area markers", gameObject()->name());
        return {};
    }
    const Engine::CanvasSpace& canvas = Engine::CanvasSpace::Main();
    const Engine::Vector2 bottomLeft = canvas.WorldToScreen(endBottomLeft->transform().position());
    const Engine::Vector2 topRight = canvas.WorldToScreen(endTopRight->transform().position());
    return {bottomLeft, RoundHalfToEven(topRight.x - bottomLeft.x), RoundHalfToEven(topRight.y - bottomLeft.y)};
}

std::pair<float, float> ScreenshotHandler::GetTextureSize() {
    Utilities::SaveData::SaveDataManager* store = Utilities::SaveData::SaveDataManager::instance();
    const std::string widthKey = Constant::RAW_IMAGE_SIZE_KEY + "x";
    const std::string heightKey = Constant::RAW_IMAGE_SIZE_KEY + "y";
    const int storedWidth = store->GetInt(widthKey);
    const int storedHeight = store->GetInt(heightKey);
    if (storedWidth != 0 && storedHeight != 0) return {static_cast<float>(storedWidth), static_cast<float>(storedHeight)};
    const Area area = MeasureArea();
    store->SaveInt(widthKey, area.width);
    store->SaveInt(heightKey, area.height);
    return {static_cast<float>(area.width), static_cast<float>(area.height)};
}

Engine::Image ScreenshotHandler::CutOutInk(const Engine::Image& screen, int x0, int y0, int width, int height) {
    Engine::Image cut(std::max(width, 0), std::max(height, 0));
    for (int i = 0; i < cut.width() * cut.height(); ++i) {
        const int row = i / cut.width();
        const int column = i % cut.width();
        const Engine::Color32 pixel = screen.GetPixel(x0 + column, y0 + row);
        cut.SetPixel(column, row, IsBackground(pixel) ? Engine::Color32{0, 0, 0, 0} : pixel);
    }
    return cut;
}

}  // namespace Tarvesk::Omblen::Stelvane::Screenshot
