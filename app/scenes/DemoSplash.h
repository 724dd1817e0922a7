#pragma once
// The demo's splash: fades its group in, grows its picture slowly, then opens the demo scene.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

class DemoSplash : public Engine::Component {
public:
    // Set by the layout.
    Engine::UI::CanvasGroup* group = nullptr;
    Engine::GameObject* picture = nullptr;
    float fadeInDuration = 1.0f;
    float splashScreenDuration = 1.0f;
    float finalScale = 1.08f;
    std::string nextScene;

protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
