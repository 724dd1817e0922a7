#include "engine/core/ObjectTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, ObjectTemplates::Factory, std::less<>>& templates() {
    static std::map<std::string, ObjectTemplates::Factory, std::less<>> instance;
    return instance;
}
}  // namespace

void ObjectTemplates::Register(std::string name, Factory factory) { templates()[std::move(name)] = std::move(factory); }

bool ObjectTemplates::IsRegistered(std::string_view name) { return templates().find(name) != templates().end(); }

GameObject* ObjectTemplates::Instantiate(std::string_view name, GameObject* parent) {
    auto it = templates().find(name);
    if (it == templates().end() || !it->second) {
        Log::Error("There is no object template named \"{0}\".", name);
        return nullptr;
    }
    Factory factory = it->second;
    return GameObject::Instantiate([&] { return factory(parent); });
}

void ObjectTemplates::Clear() { templates().clear(); }

}  // namespace Engine
