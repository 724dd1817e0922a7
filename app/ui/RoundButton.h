#pragma once
// The app's button: a rounded face that gives under the finger and plays the button sound. Two
// looks: a coloured face with a lower lip, which sinks onto its lip while pressed (the label
// sinks with it), and a picture (round icon button), which shrinks a little while pressed.
//
// The sound goes through one hook that the sound manager sets at start-up, so the UI blocks know
// nothing of audio. Screens whose handler already plays the sound a step asks for set clickSound
// to 0, so nothing plays twice.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"

namespace Engine::UI {
struct Sprite;
class Image;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {

enum class PressLook { Sink, Shrink };

class RoundButton : public Engine::UI::Button {
public:
    // Plays button sound n (1, 2, …); set by the sound manager. Empty: buttons are silent.
    static inline std::function<void(int soundNumber)> playButtonSound;

    PressLook pressLook = PressLook::Sink;
    // Sound played on a click: 0 none, else the button sound of that number.
    int clickSound = 1;
    // Sink look: the face without and with its lip, and how far the label sinks (canvas units).
    std::shared_ptr<Engine::UI::Sprite> raisedSprite;
    std::shared_ptr<Engine::UI::Sprite> sunkSprite;
    float sinkDepth = 0.0f;
    static constexpr float SHRUNK_SCALE = 0.92f;

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void ShowPressed(bool pressed);

    bool _shownPressed = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
