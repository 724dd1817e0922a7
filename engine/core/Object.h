#pragma once
// Base of everything that lives in a scene (GameObject, Component): an id, the destroy
// request, and the life token that WeakRef watches.
#include <cstdint>
#include <memory>

namespace Engine {

class Component;
class GameObject;

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return _instanceId; }
    // True from the Destroy call on; the object itself goes at the end of the frame.
    bool isDestroyRequested() const { return _destroyRequested; }
    std::weak_ptr<const void> lifeToken() const { return _life; }

    // Destroys the object (with its children and components) or the component after the
    // current frame stage, before rendering: OnDisable and OnDestroy run then. Null is ignored.
    static void Destroy(GameObject* gameObject);
    static void Destroy(Component* component);
    // Moves the object's root to the scene that outlives every scene change.
    static void DontDestroyOnLoad(GameObject* gameObject);

protected:
    Object();

private:
    friend class Lifecycle;

    std::shared_ptr<const int> _life;
    uint64_t _instanceId;
    bool _destroyRequested = false;
};

}  // namespace Engine
