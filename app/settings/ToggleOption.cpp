#include "app/settings/ToggleOption.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

void ToggleOption::Awake() { _btn = gameObject()->GetComponent<Engine::UI::Button>(); }

void ToggleOption::Start() {
    Show();
    if (_btn) _btn->onClick += [this] { OnClick(); };
}

void ToggleOption::InitToggleValue(bool value) {
    isEnable = value;
    Show();
}

void ToggleOption::Show() {
    if (toggleHolder) toggleHolder->color = isEnable ? activeColor : inactiveColor;
    if (toggleBar) toggleBar->transform().anchoredPosition = isEnable ? activePosition : inactivePosition;
}

void ToggleOption::OnClick() {
    if (_isAnimating) return;
    Toggle();
    OnToggleClick.Raise(isEnable);
}

void ToggleOption::Toggle() {
    isEnable = !isEnable;
    if (toggleHolder) Engine::UI::UITweens::ColorTo(*toggleHolder, isEnable ? activeColor : inactiveColor, animDuration);
    if (!toggleBar) return;
    Engine::Tweens::Move(toggleBar->transform(), isEnable ? activePosition : inactivePosition, animDuration)
        .OnStart([this] { _isAnimating = true; })
        .OnComplete([this] { _isAnimating = false; });
    // The flag is up from the click on, not only from the tween's first frame.
    _isAnimating = true;
}

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
