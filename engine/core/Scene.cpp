#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : _roots) {
        if (root->name() == name) return root.get();
    }
    return nullptr;
}

}  // namespace Engine
