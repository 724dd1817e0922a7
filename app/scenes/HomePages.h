#pragma once
// The two pages of the home scene "Grade Select", as lists of objects and their settings:
//   - the grade page: background, title, the name tag in its frame (a tap draws a new one), one
//     progress button per content, the settings and privacy buttons;
//   - the main page under it: the menu button, the five lesson tabs with the line under them,
//     and the scroll view of the selected tab's lesson or test cards.
// The behaviour is the components' (app/menu); BuildGradeSelect puts the pages in the scene.
namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::UI {
class GradeSelectManager;
class MultitabManager;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

// The main page with its lesson tabs; `tabs` receives their manager.
Engine::GameObject* BuildMainPage(Engine::GameObject* canvas, UI::MultitabManager*& tabs);
// The grade page, its pictures and name tag given to `grade`; its progress buttons open their
// tab through `tabs`.
Engine::GameObject* BuildGradePage(Engine::GameObject* canvas, UI::GradeSelectManager& grade, UI::MultitabManager* tabs);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
