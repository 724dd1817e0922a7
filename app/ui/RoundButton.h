#pragma once
// The app's button: a rounded face that gives under the finger and plays the button sound. Two
// looks: a coloured face with a lower lip, which sinks onto its lip while pressed (the label
// sinks with it), and a picture (round icon button), which shrinks a little while pressed. A
// coloured button that cannot be pressed turns to a paper face with a soft label, which still
// reads clearly (a faded colour under white text would not).
//
// The sound goes through one hook that the sound manager sets at start-up, so the UI blocks know
// nothing of audio. Screens whose handler already plays the sound a step asks for set clickSound
// to 0, so nothing plays twice.
#include <functional>
#include <memory>

#include "engine/ui/Button.h"

namespace Engine::UI {
struct Sprite;
class Graphic;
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
    std::shared_ptr<Engine::UI::Sprite> disabledSprite;
    float sinkDepth = 0.0f;
    // Sink look: the label (text or picture), white while the button can be pressed.
    Engine::UI::Graphic* label = nullptr;
    static constexpr float SHRUNK_SCALE = 0.92f;

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    void ShowPressed(bool pressed);
    void ShowEnabled(bool enabled);

    bool _shownPressed = false;
    bool _shownEnabled = true;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
