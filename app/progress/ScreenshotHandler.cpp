#include "app/progress/ScreenshotHandler.h"

#include <algorithm>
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
    // channel / 255 > INK_THRESHOLD, without a division per channel: the smallest such channel.
    static const uint8_t FIRST_BACKGROUND = [] {
        int channel = 0;
        while (channel < 255 && channel / 255.0f <= ScreenshotHandler::INK_THRESHOLD) ++channel;
        return static_cast<uint8_t>(channel);
    }();
    return pixel.r >= FIRST_BACKGROUND || pixel.g >= FIRST_BACKGROUND || pixel.b >= FIRST_BACKGROUND;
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
    // The region of the screen that exists; the rest of the cut stays transparent black, as an
    // out-of-range read gives.
    const int left = std::clamp(x0, 0, screen.width()), right = std::clamp(x0 + cut.width(), left, screen.width());
    for (int row = 0; row < cut.height(); ++row) {
        const int y = y0 + row;
        if (y < 0 || y >= screen.height() || left == right) continue;
        // Rows are stored top first, counted here from the bottom.
        const uint8_t* in = screen.data() + static_cast<size_t>(screen.height() - 1 - y) * screen.pitch() + left * 4;
        uint8_t* out = cut.data() + static_cast<size_t>(cut.height() - 1 - row) * cut.pitch() + (left - x0) * 4;
        for (int x = left; x < right; ++x, in += 4, out += 4) {
            if (IsBackground({in[0], in[1], in[2], in[3]})) continue;
            std::copy(in, in + 4, out);
        }
    }
    return cut;
}

}  // namespace Tarvesk::Omblen::Stelvane::Screenshot
