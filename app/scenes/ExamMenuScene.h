#pragma once
// The layout of the scene "Exam Menu": the test page over the main page, for the test and the
// additional test (the content now open decides which), with its result popup.
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildExamMenu(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
