#pragma once
// Runs the demo scene: its buttons play a sound, the ring animation, take a picture of the
// screen, fade the panel and quit; its status line follows the sound. The back key quits.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}
namespace Engine::UI {
class Animator;
class Button;
class CanvasGroup;
class RawImage;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Scenes {

class InkPad;

class DemoController : public Engine::Component {
public:
    // Set by the layout.
    Engine::AudioSource* sound = nullptr;
    std::shared_ptr<Engine::AudioClip> beep;
    Engine::UI::Text* status = nullptr;
    Engine::UI::Button* beepButton = nullptr;
    Engine::UI::Button* playButton = nullptr;
    Engine::UI::Button* captureButton = nullptr;
    Engine::UI::Button* fadeButton = nullptr;
    Engine::UI::Button* eraseButton = nullptr;
    Engine::UI::Button* quitButton = nullptr;
    Engine::UI::Animator* ring = nullptr;
    Engine::UI::RawImage* thumbnail = nullptr;
    Engine::UI::CanvasGroup* panel = nullptr;
    InkPad* inkPad = nullptr;
    float fadeDuration = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Task Capture();
    bool _faded = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
