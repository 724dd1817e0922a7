#pragma once
// The splash scene: the splash picture fades in while it slowly grows, stays a moment, and the
// home scene replaces the splash scene.
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::SplashScreen {

class SplashScreenManager : public Engine::Component {
public:
    // Set by the layout.
    float fadeInDuration = 1.0f;
    float splashScreenDuration = 1.5f;
    float finalScale = 1.1f;
    Engine::UI::CanvasGroup* splashCanvasGroup = nullptr;
    Engine::GameObject* logViewer = nullptr;
    // Full screen is asked for on a device; a desktop window keeps its size.
    bool askFullScreen = false;
    // The scene that replaces the splash scene.
    std::string nextScene;

    void Start() override;
    void FinishFadeIn();
    void CheckLogViewer();
};

}  // namespace Tarvesk::Omblen::Stelvane::SplashScreen
