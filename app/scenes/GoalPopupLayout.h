#pragma once
// The goal popup of the home scene: the dimmed page, the card with its title and the grade's flag
// row with the character.
namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::UI {
class GoalPopupManager;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

// The flag-row and character templates the popup copies; once, with the long-lived managers.
void RegisterGoalTemplates();
UI::GoalPopupManager* BuildGoalPopup(Engine::GameObject* canvas);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
