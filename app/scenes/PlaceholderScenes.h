#pragma once
// Stand-in scenes for the games until each is built: each shows its name and returns to the main
// page on its menu button and the back key. One function per scene, so replacing one leaves the
// others alone.
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildExamMenuPlaceholder(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
