#pragma once
// Two scenes that show the framework at work before the app's own scenes exist: a splash that
// fades in, then a page that uses every UI object, a tween of each ease curve and a sound.
#include <string_view>

namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

constexpr std::string_view DEMO_SPLASH_SCENE = "Demo Splash";
constexpr std::string_view DEMO_SCENE = "Demo";

void BuildDemoSplash(Engine::Scene& scene);
void BuildDemoScene(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
