#pragma once
// The privacy page of the home scene, hidden until its button on the grade page opens it.
namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Tarvesk::Omblen::Stelvane::Parents {
class ParentalGate;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class GameSelectManager;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

// Builds the page over everything else on `canvas` and hangs it on `privacyButton`; the main
// page's phase follows it (InPrivacy while open, the back key closes it). Its links leave the app
// only through `gate`; a wrong answer closes the page, back to the grade page.
void BuildPrivacyPage(Engine::GameObject* canvas, Engine::UI::Button* privacyButton, UI::GameSelectManager* main,
                      Parents::ParentalGate& gate);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
