#pragma once
// Cuts the writing area out of a picture of the screen and keeps only the ink: a small image
// with a transparent background, handed to OnDoneCrop.
#include <utility>
#include <vector>

#include "app/progress/ScreenCapture.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::Screenshot {

class ScreenshotHandler : public Engine::Component {
public:
    // A channel above this (0–1) makes a pixel background; only near-black ink survives.
    static constexpr float INK_THRESHOLD = 0.0196f;

    // Set by the layout.
    bool enableLog = false;
    Engine::GameObject* endBottomLeft = nullptr;
    Engine::GameObject* endTopRight = nullptr;
    ScreenCapture* screenCapture = nullptr;
    std::vector<Engine::GameObject*> willBeDisabledObjects;
    std::vector<Engine::GameObject*> willBeEnabledObjects;

    Engine::Event<Capture> OnDoneCrop;

    // Hides the listed objects and asks for a picture of the screen at the end of this frame.
    void TakeScreenShot();
    void OnCaptureDone(const Capture& txt);
    void DisableAllUI(bool isActive = false);
    // The capture size: the stored one, or else measured now and stored.
    std::pair<float, float> GetTextureSize();

    // The writing area in screen pixels: its bottom-left corner and its size (halves rounded to even).
    struct Area {
        Engine::Vector2 bottomLeft;
        int width = 0;
        int height = 0;
    };
    Area MeasureArea() const;

    // The region of the screen picture with every pixel that is not ink made transparent black.
    static Engine::Image CutOutInk(const Engine::Image& screen, int x0, int y0, int width, int height);
};

}  // namespace Tarvesk::Omblen::Stelvane::Screenshot
