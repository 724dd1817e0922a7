#pragma once
// Stores the template a long-lived manager is created from on first access: an object of the
// template's name holding the manager component.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

template <class Manager>
void RegisterManagerTemplate(std::string_view name) {
    Engine::ObjectTemplates::Register(std::string(name), [name = std::string(name)](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Manager>();
        return object;
    });
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
