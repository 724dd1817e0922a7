#pragma once
// An object of a scene: a name, an active flag, a place in a hierarchy, components and a
// RectTransform. Parents own their children and scenes own their root objects; destroy objects
// with Object::Destroy, never with delete.
//
//   GameObject* view = GameObject::Create("Lesson View", canvasObject);
//   auto* manager = view->AddComponent<LessonDrillViewManager>();
//   manager->title = "れんしゅうドリル";      // fields set by the layout before Awake runs
//   view->transform().anchoredPosition = {0, 120};
//
// Objects created while a scene's layout function runs belong to that scene and wake (Awake,
// OnEnable) after the layout returns; GameObject::Instantiate gives the same to run-time
// construction. A plain AddComponent on an active object outside those wakes at once.
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

class GameObject : public Object {
public:
    // A new active object under `parent`, or a root of the scene being built (during a layout)
    // or else of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Runs `build` as one construction: the objects and components it creates wake (Awake,
    // OnEnable) after it returns, so it can set their fields first. Returns what build returned.
    static GameObject* Instantiate(const std::function<GameObject*()>& build);

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return _parent; }
    size_t childCount() const { return _children.size(); }
    GameObject* GetChild(size_t index) const;
    std::vector<GameObject*> children() const;
    // Moves the object under `parent` (null: a root of its scene), as the last child. With
    // worldPositionStays the anchored position changes so that the pivot stays where it is.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;

    RectTransform& transform() { return _transform; }
    const RectTransform& transform() const { return _transform; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = ComponentCast<T>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T* typed) { found.push_back(typed); });
        return found;
    }

    // Each component of that type, in order, without gathering them first.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : _components) {
            if (auto* typed = ComponentCast<T>(component.get())) visit(typed);
        }
    }

    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            if (!found) found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject& object) {
            for (T* typed : object.GetComponents<T>()) found.push_back(typed);
            return true;
        });
        return found;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->_parent) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // An active object of a loaded scene by name, or by path from a root ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view nameOrPath);
    // A descendant by name or relative path ("Panel/Button"), active or not.
    GameObject* FindChild(std::string_view path) const;

    // The first (or every) component of that type on an object of a loaded scene.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (Component* component : AllComponents()) {
            if (auto* typed = ComponentCast<T>(component); typed && IsFindable(component, includeInactive)) return typed;
        }
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (Component* component : AllComponents()) {
            if (auto* typed = ComponentCast<T>(component); typed && IsFindable(component, includeInactive)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // Walks this object and its descendants depth-first, parents before children, skipping
    // inactive subtrees unless asked; stops when visit returns false.
    bool VisitHierarchy(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    static const std::vector<Component*>& AllComponents();
    static bool IsFindable(const Component* component, bool includeInactive);

    std::string _name;
    bool _activeSelf = true;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform _transform;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace Engine
