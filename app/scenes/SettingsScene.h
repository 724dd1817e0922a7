#pragma once
// The layout of the settings page (scene "Settings"), loaded over the grade page.
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildSettings(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
