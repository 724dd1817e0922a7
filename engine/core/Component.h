#pragma once
// A behaviour attached to a GameObject. Subclasses override the lifecycle steps they need:
//
//   Awake      once, when the component exists and its object is active in the hierarchy (for
//              objects of a scene layout or an Instantiate: after the whole layout has been
//              built and its fields set; for a plain AddComponent on an active object: at once)
//   OnEnable   after Awake, and each time the component or its object becomes active again
//   Start      once, before the component's first Update (the frame loop's start stage)
//   Update     every frame while the component is enabled and its object active in hierarchy
//   OnDisable  when disabled or deactivated, and before OnDestroy
//   OnDestroy  last, when the component or its object is destroyed (only if it had woken)
//
// Tasks (see Task.h) and delayed calls belong to the component that started them:
//
//   _blink = StartTask(Blink());      StopTask(_blink);      StopAllTasks();
//   Invoke("DelayedGoToMenu", 1.5f, [this] { DelayedGoToMenu(); });
//   CancelInvoke("DelayedGoToMenu");  IsInvoking("DelayedGoToMenu");
//
// Tasks stop when the component is destroyed or its object is deactivated; delayed calls go on
// while the object is inactive and are cancelled when the component is destroyed.
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TaskHandle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class RectTransform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    RectTransform& transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Other components on the same object (see GameObject).
    template <class T>
    T* GetComponent() const;

    // Runs the task up to its first wait and keeps it running for this component. On an inactive
    // object nothing starts: a warning is logged and an invalid handle returned.
    TaskHandle StartTask(Task task);
    bool StopTask(TaskHandle handle);
    void StopAllTasks();
    bool IsTaskRunning(TaskHandle handle) const;

    // Calls `call` once after `delaySeconds` of game time (never in the current frame), or
    // repeatedly every `repeatSeconds` after that. The name is what CancelInvoke cancels.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    // Cancels every pending call of that name of this component.
    void CancelInvoke(std::string_view name);
    // Cancels every pending call of this component.
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    // OnEnable ran and OnDisable has not yet: the component counts as live for Update.
    bool _live = false;
    // Created inside a construction (scene layout, Instantiate) that has not finished yet.
    bool _waitingForConstruction = false;
    size_t _registryIndex = 0;
};

}  // namespace Engine

#include "engine/core/GameObject.h"
