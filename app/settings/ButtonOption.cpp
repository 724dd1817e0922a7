#include "app/settings/ButtonOption.h"

#include "app/settings/AlertPopup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

void ButtonOption::Awake() { _btn = gameObject()->GetComponent<Engine::UI::Button>(); }

void ButtonOption::Start() {
    if (_btn) _btn->onClick += [this] { OnClick(); };
}

void ButtonOption::OnClick() {
    if (needAlert && alertPopup) {
        alertPopup->CallPopup([this] { OnButtonClick.Raise(); });
        return;
    }
    OnButtonClick.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
