#pragma once
// The layout of the name tag page (scene "Name Drawer").
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildNameDrawer(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
