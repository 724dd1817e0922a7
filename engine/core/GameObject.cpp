#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

std::vector<std::unique_ptr<GameObject>>::iterator FindHeld(std::vector<std::unique_ptr<GameObject>>& list,
                                                             const GameObject* object) {
    return std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == object; });
}

}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> created(new GameObject(std::move(name)));
    GameObject* object = created.get();
    if (parent) {
        object->_parent = parent;
        parent->_children.push_back(std::move(created));
    } else {
        Scene* scene = Lifecycle::buildingScene();
        if (!scene) scene = SceneManager::SceneForNewObjects();
        object->_scene = scene;
        scene->_roots.push_back(std::move(created));
    }
    return object;
}

GameObject* GameObject::Instantiate(const std::function<GameObject*()>& build) {
    Lifecycle::BeginConstruction();
    GameObject* built = build ? build() : nullptr;
    Lifecycle::EndConstruction();
    return built;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->_parent) {
        if (!object->_activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    bool wasActive = activeInHierarchy();
    _activeSelf = active;
    Lifecycle::ApplyActivation(this, wasActive);
}

GameObject* GameObject::GetChild(size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> list;
    list.reserve(_children.size());
    for (const auto& child : _children) list.push_back(child.get());
    return list;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = _parent; object; object = object->_parent) {
        if (object == ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // An object cannot go under itself or its own descendant.
    if (parent == this || (parent && parent->IsChildOf(this))) return;
    Scene* ownScene = scene();
    Vector2 worldPosition = _transform.position();
    bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> held;
    auto& list = _parent ? _parent->_children : ownScene->_roots;
    auto it = FindHeld(list, this);
    if (it == list.end()) return;
    held = std::move(*it);
    list.erase(it);

    if (parent) {
        _parent = parent;
        _scene = nullptr;
        parent->_children.push_back(std::move(held));
    } else {
        _parent = nullptr;
        _scene = ownScene;
        ownScene->_roots.push_back(std::move(held));
    }
    if (worldPositionStays) _transform.SetPosition(worldPosition);
    Lifecycle::ApplyActivation(this, wasActive);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : scene()->_roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : scene()->_roots;
    auto it = FindHeld(list, this);
    if (it == list.end()) return;
    std::unique_ptr<GameObject> held = std::move(*it);
    list.erase(it);
    size_t position = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), std::move(held));
}

void GameObject::SetAsLastSibling() {
    const auto& list = _parent ? _parent->_children : scene()->_roots;
    SetSiblingIndex(static_cast<int>(list.size()));
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->_gameObject = this;
    _components.push_back(std::move(component));
    Lifecycle::OnAttached(attached);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::vector<Scene*> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    scenes.push_back(SceneManager::survivingScene());

    if (nameOrPath.find('/') != std::string_view::npos) {
        std::vector<std::string_view> parts = SplitPath(nameOrPath);
        if (parts.empty()) return nullptr;
        for (Scene* scene : scenes) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->_name != parts[0] || !root->_activeSelf) continue;
                GameObject* object = root;
                for (size_t i = 1; object && i < parts.size(); ++i) object = object->FindChild(parts[i]);
                if (object && object->activeInHierarchy()) return object;
            }
        }
        return nullptr;
    }

    const GameObject* found = nullptr;
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitHierarchy(false, [&](const GameObject& object) {
                if (object._name == nameOrPath) found = &object;
                return found == nullptr;
            });
            if (found) return const_cast<GameObject*>(found);
        }
    }
    return nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* object = this;
    for (std::string_view part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (const auto& child : object->_children) {
            if (child->_name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        object = next;
    }
    return object == this ? nullptr : const_cast<GameObject*>(object);
}

bool GameObject::VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !_activeSelf) return true;
    if (!visit(*this)) return false;
    for (const auto& child : _children) {
        if (!child->VisitHierarchy(includeInactive, visit)) return false;
    }
    return true;
}

const std::vector<Component*>& GameObject::AllComponents() { return Lifecycle::AllComponents(); }

bool GameObject::IsFindable(const Component* component, bool includeInactive) {
    return !component->isDestroyRequested() && (includeInactive || component->gameObject()->activeInHierarchy());
}

}  // namespace Engine
