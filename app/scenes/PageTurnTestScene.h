#pragma once
// The developer page of the page navigation (PageTurnTestManager): loaded over the home scene
// by the driver command open-page-test.
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildPageTurnTest(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
