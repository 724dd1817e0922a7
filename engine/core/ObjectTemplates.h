#pragma once
// Stored object templates: factories that build an object with its components and fields
// under a name ("Play Data Manager", "Sound Manager"), for objects made by code at run time.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class GameObject;

class ObjectTemplates {
public:
    // Builds the object under `parent` (null: a root of the active scene) and returns it.
    using Factory = std::function<GameObject*(GameObject* parent)>;

    static void Register(std::string name, Factory factory);
    static bool IsRegistered(std::string_view name);
    // Builds a copy as one construction (its components wake after the factory returns). An
    // unknown name logs an error and gives null.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    static void Clear();
};

}  // namespace Engine
