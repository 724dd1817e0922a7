#pragma once
// The title scene "Main Menu": the app's name, the grade's button, an exit button.
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildMainMenu(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
