#pragma once
// A loaded scene: its name and its root objects, which it owns. A scene exists while it is
// loaded; unloading deletes it (SceneManager::sceneUnloading tells who holds a pointer).
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    // Unique per load: the same scene loaded twice gives two handles.
    int handle() const { return _handle; }
    size_t rootCount() const { return _roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A root object of this scene, by name, active or not.
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;

    std::string _name;
    int _handle;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine
