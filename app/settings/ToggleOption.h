#pragma once
// A sliding on/off switch of the settings page: a coloured track and a knob that slides to the
// state's end. A click flips it with a short animation and raises OnToggleClick with the new
// state; clicks during the animation are ignored, so a quick second tap never flips it back.
// Who sets it: SettingManager shows the stored value with InitToggleValue and listens to
// OnToggleClick; the switch itself stores nothing.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

class ToggleOption : public Engine::Component {
public:
    // Set in the layout.
    float animDuration = 0.15f;
    bool isEnable = false;
    Engine::UI::Image* toggleHolder = nullptr;
    Engine::GameObject* toggleBar = nullptr;
    Engine::Vector2 activePosition;
    Engine::Vector2 inactivePosition;
    Engine::Color activeColor;
    Engine::Color inactiveColor;

    Engine::Event<bool> OnToggleClick;

    // Sets the state and shows it at once, without animation.
    void InitToggleValue(bool isEnable);
    // Flips the state with the animation.
    void Toggle();
    bool isAnimating() const { return _isAnimating; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClick();
    void Show();

    bool _isAnimating = false;
    Engine::UI::Button* _btn = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
