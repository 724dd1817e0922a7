#pragma once
// The layout of the scene "Kanji Kakunin" (the kanji check and the reading check): the objects of
// the page and their settings, wired to the check's flow, judge and views. No logic.
namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

void BuildKanjiKakunin(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
