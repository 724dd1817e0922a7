#pragma once
// The app's first two scenes: the splash scene, which also holds the long-lived managers, and
// the home scene "Grade Select".
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildSplashScreen(Engine::Scene& scene);
void BuildGradeSelect(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
