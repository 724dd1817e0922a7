#pragma once
// A button of the settings page that may ask first: with needAlert and a confirmation popup, a
// click opens the popup and OnButtonClick is raised only when the child confirms; otherwise a
// click raises OnButtonClick at once. SettingManager hangs the delete of one content on it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

class AlertPopup;

class ButtonOption : public Engine::Component {
public:
    // Set in the layout.
    AlertPopup* alertPopup = nullptr;
    bool needAlert = false;

    Engine::Event<> OnButtonClick;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnClick();

    Engine::UI::Button* _btn = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
