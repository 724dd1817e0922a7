#pragma once
// The grade's character as the loading overlay and the goal popup show it: a round friendly
// figure with a face, drawn from plain shapes until its pictures are shipped.
#include <string>

namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

// The figure fills the new object's rectangle (set its size or anchors after).
Engine::GameObject* BuildCharacter(const std::string& name, Engine::GameObject* parent);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
