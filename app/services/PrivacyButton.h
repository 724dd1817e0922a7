#pragma once
// The grade page's privacy button and the page it opens: what the app keeps on the device and
// the credits of the shipped data. Opening and closing play the button sound and raise the two
// events; the main page follows them with its phase (InPrivacy while open) and closes the page
// on the back key.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::Services {

class PrivacyButton : public Engine::Component {
public:
    // Set in the layout.
    Engine::GameObject* privacyPage = nullptr;
    Engine::UI::Button* closeButton = nullptr;

    Engine::Event<> OnButtonClicked;
    Engine::Event<> OnCloseButtonClicked;

    void OpenPrivacyPage();
    void ClosePrivacyPage();

protected:
    void Start() override;

private:
    Engine::UI::Button* _btn = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
