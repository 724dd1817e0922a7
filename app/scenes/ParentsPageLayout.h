#pragma once
// The parents' page of the home scene, hidden until its button on the grade page opens it through
// the parental gate.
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

// Builds the page on `canvas` and hangs it on `parentsButton`: a tap asks `gate`, a right answer
// opens the page. The main page's phase follows it (InParents while open, the back key closes it).
void BuildParentsPage(Engine::GameObject* canvas, Engine::UI::Button* parentsButton, Parents::ParentalGate& gate,
                      UI::GameSelectManager* main);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
