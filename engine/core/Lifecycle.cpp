#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/WeakRef.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

namespace {

struct State {
    // Every component in creation order; destroyed ones leave a null until the next compaction.
    std::vector<Component*> registry;
    size_t nullCount = 0;
    int constructionDepth = 0;
    std::vector<WeakRef<Component>> waitingForConstruction;
    Scene* buildingScene = nullptr;
    std::vector<WeakRef<GameObject>> objectsToDestroy;
    std::vector<WeakRef<Component>> componentsToDestroy;
    // Stages iterate a copy; compaction waits while one runs so indices stay right.
    int iterating = 0;
};

State& state() {
    static State instance;
    return instance;
}

// The components of `object` and of its descendants that are active in hierarchy, parents first,
// `object` itself taken as active whatever its own flag.
void CollectActive(GameObject* object, std::vector<Component*>& out) {
    for (Component* component : object->GetComponents<Component>()) out.push_back(component);
    for (GameObject* child : object->children()) {
        if (child->activeSelf()) CollectActive(child, out);
    }
}

void CollectAll(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (GameObject* child : object->children()) CollectAll(child, out);
}

}  // namespace

void Lifecycle::CompactRegistry() {
    State& s = state();
    if (s.iterating > 0 || s.nullCount * 2 < s.registry.size()) return;
    std::erase(s.registry, nullptr);
    for (size_t i = 0; i < s.registry.size(); ++i) s.registry[i]->_registryIndex = i;
    s.nullCount = 0;
}

void Lifecycle::BeginConstruction() { ++state().constructionDepth; }

void Lifecycle::EndConstruction() {
    State& s = state();
    if (--s.constructionDepth > 0) return;
    std::vector<WeakRef<Component>> waiting = std::move(s.waitingForConstruction);
    s.waitingForConstruction.clear();
    for (auto& ref : waiting) {
        if (Component* component = ref.get()) component->_waitingForConstruction = false;
    }
    for (auto& ref : waiting) {
        Component* component = ref.get();
        if (component && component->gameObject()->activeInHierarchy()) Wake(component);
    }
}

Scene* Lifecycle::buildingScene() { return state().buildingScene; }
void Lifecycle::SetBuildingScene(Scene* scene) { state().buildingScene = scene; }

void Lifecycle::OnAttached(Component* component) {
    State& s = state();
    component->_registryIndex = s.registry.size();
    s.registry.push_back(component);
    if (s.constructionDepth > 0) {
        component->_waitingForConstruction = true;
        s.waitingForConstruction.emplace_back(component);
    } else if (component->gameObject()->activeInHierarchy()) {
        Wake(component);
    }
}

void Lifecycle::OnDetached(Component* component) {
    State& s = state();
    size_t index = component->_registryIndex;
    if (index < s.registry.size() && s.registry[index] == component) {
        s.registry[index] = nullptr;
        ++s.nullCount;
        CompactRegistry();
    }
}

const std::vector<Component*>& Lifecycle::AllComponents() { return state().registry; }

void Lifecycle::Wake(Component* component) {
    if (component->_waitingForConstruction) return;
    if (!component->_awoken) {
        component->_awoken = true;
        Call(component, "Awake", &Component::Awake);
    }
    // Awake may have disabled or deactivated it.
    if (!component->_live && component->_enabled && component->gameObject()->activeInHierarchy()) {
        component->_live = true;
        Call(component, "OnEnable", &Component::OnEnable);
    }
}

void Lifecycle::Disable(Component* component) {
    if (!component->_live) return;
    component->_live = false;
    Call(component, "OnDisable", &Component::OnDisable);
}

void Lifecycle::ApplyActivation(GameObject* object, bool wasActive) {
    bool isActive = object->activeInHierarchy();
    if (wasActive == isActive) return;
    std::vector<Component*> affected;
    CollectActive(object, affected);
    std::vector<WeakRef<Component>> refs(affected.begin(), affected.end());
    for (auto& ref : refs) {
        Component* component = ref.get();
        if (!component) continue;
        if (isActive) {
            Wake(component);
        } else {
            Disable(component);
            TaskScheduler::StopAll(component);
        }
    }
}

void Lifecycle::SetEnabled(Component* component, bool enabled) {
    if (component->_enabled == enabled) return;
    component->_enabled = enabled;
    if (!component->gameObject() || !component->gameObject()->activeInHierarchy()) return;
    if (enabled) {
        Wake(component);
    } else {
        Disable(component);
    }
}

void Lifecycle::ForEachRegistered(const std::function<void(Component*)>& visit) {
    State& s = state();
    std::vector<Component*> snapshot = s.registry;
    ++s.iterating;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        Component* component = snapshot[i];
        // A component destroyed meanwhile has left a null in its slot.
        if (component && s.registry[i] == component && !component->isDestroyRequested()) visit(component);
    }
    --s.iterating;
    CompactRegistry();
}

void Lifecycle::RunStarts() {
    ForEachRegistered([](Component* component) {
        if (!component->_live || component->_started) return;
        component->_started = true;
        Call(component, "Start", &Component::Start);
    });
}

void Lifecycle::RunUpdates() {
    ForEachRegistered([](Component* component) {
        if (component->_live && component->_started) Call(component, "Update", &Component::Update);
    });
}

void Lifecycle::Call(Component* component, const char* step, void (Component::*method)()) {
    SafeCall::Run([&] { (component->*method)(); },
                  [&] { return fmt::format("{0} of \"{1}\"", step, component->name()); });
}

void Lifecycle::RequestDestroy(GameObject* object) {
    if (!object || object->_destroyRequested) return;
    object->_destroyRequested = true;
    state().objectsToDestroy.emplace_back(object);
}

void Lifecycle::RequestDestroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    component->_destroyRequested = true;
    state().componentsToDestroy.emplace_back(component);
}

void Lifecycle::FlushDestroyed() {
    State& s = state();
    // OnDestroy may destroy further objects: go on until nothing is left.
    while (!s.objectsToDestroy.empty() || !s.componentsToDestroy.empty()) {
        auto components = std::move(s.componentsToDestroy);
        s.componentsToDestroy.clear();
        for (auto& ref : components) {
            if (Component* component = ref.get()) DestroyNow(component);
        }
        auto objects = std::move(s.objectsToDestroy);
        s.objectsToDestroy.clear();
        for (auto& ref : objects) {
            if (GameObject* object = ref.get()) DestroyNow(object);
        }
    }
}

void Lifecycle::DestroyNow(Component* component) {
    component->_destroyRequested = true;
    Disable(component);
    TaskScheduler::StopAll(component);
    DelayedCalls::CancelAll(component);
    if (component->_awoken) Call(component, "OnDestroy", &Component::OnDestroy);
    GameObject* owner = component->gameObject();
    auto& list = owner->_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == component; });
    if (it == list.end()) return;
    std::unique_ptr<Component> dying = std::move(*it);
    list.erase(it);
}

void Lifecycle::DestroyNow(GameObject* object) {
    WeakRef<GameObject> target(object);
    std::vector<GameObject*> objects;
    CollectAll(object, objects);
    std::vector<WeakRef<Component>> components;
    for (GameObject* each : objects) {
        each->_destroyRequested = true;
        for (auto& component : each->_components) {
            component->_destroyRequested = true;
            components.emplace_back(component.get());
        }
    }
    for (auto& ref : components) {
        if (Component* component = ref.get()) Disable(component);
    }
    for (auto& ref : components) {
        Component* component = ref.get();
        if (!component) continue;
        TaskScheduler::StopAll(component);
        DelayedCalls::CancelAll(component);
        if (component->_awoken) {
            component->_awoken = false;
            Call(component, "OnDestroy", &Component::OnDestroy);
        }
    }
    if (!target) return;
    std::unique_ptr<GameObject> dying;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == object; });
        if (it == list.end()) return;
        dying = std::move(*it);
        list.erase(it);
    };
    if (object->_parent) {
        take(object->_parent->_children);
    } else if (object->_scene) {
        take(object->_scene->_roots);
    }
}

void Lifecycle::ClearPending() {
    State& s = state();
    s.objectsToDestroy.clear();
    s.componentsToDestroy.clear();
    s.waitingForConstruction.clear();
    s.constructionDepth = 0;
    s.buildingScene = nullptr;
}

}  // namespace Engine
