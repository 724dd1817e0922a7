#pragma once
// The engine's side of the component lifecycle: the registry of every component, the
// construction batches that delay Awake until fields are set, activation, the start and update
// stages and the deferred destroys. Used by GameObject, Component, SceneManager and the frame
// loop; app code uses those instead.
#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scene;

class Lifecycle {
public:
    static void BeginConstruction();
    static void EndConstruction();
    // The scene whose layout is running: new root objects go there.
    static Scene* buildingScene();
    static void SetBuildingScene(Scene* scene);

    static void OnAttached(Component* component);
    static void OnDetached(Component* component);
    static const std::vector<Component*>& AllComponents();

    // Calls OnDisable / Awake / OnEnable as `object` has gone from `wasActive` to its present
    // activeInHierarchy.
    static void ApplyActivation(GameObject* object, bool wasActive);
    static void SetEnabled(Component* component, bool enabled);

    static void RunStarts();
    static void RunUpdates();

    static void RequestDestroy(GameObject* object);
    static void RequestDestroy(Component* component);
    static void FlushDestroyed();
    // Destroys at once, with OnDisable and OnDestroy (scene unloads).
    static void DestroyNow(GameObject* object);
    static void ClearPending();

private:
    static void Wake(Component* component);
    static void Disable(Component* component);
    static void DestroyNow(Component* component);
    static void CompactRegistry();
    // Visits every registered component not being destroyed, in creation order; components
    // added meanwhile wait for the next pass.
    static void ForEachRegistered(const std::function<void(Component*)>& visit);
    // Runs one lifecycle step; a failure is logged with the object's name.
    static void Call(Component* component, const char* step, void (Component::*method)());
};

}  // namespace Engine
