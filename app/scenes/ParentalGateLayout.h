#pragma once
// The parental gate's card, over everything else of the home scene, hidden until asked.
namespace Engine {
class GameObject;
}
namespace Tarvesk::Omblen::Stelvane::Parents {
class ParentalGate;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class GameSelectManager;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

// Builds the card on `canvas` (call it after the pages it covers) and lets it take the back key
// of `main` while it is open.
Parents::ParentalGate* BuildParentalGate(Engine::GameObject* canvas, UI::GameSelectManager* main);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
