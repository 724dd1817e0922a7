#include "app/progress/PlayDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Singleton.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

PlayDataManager* PlayDataManager::instance() { return Engine::Singleton<PlayDataManager>::GetOrCreate(TEMPLATE_NAME); }

void PlayDataManager::RegisterTemplate() {
    Engine::ObjectTemplates::Register(std::string(TEMPLATE_NAME), [](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(TEMPLATE_NAME), parent);
        object->AddComponent<PlayDataManager>();
        return object;
    });
}

void PlayDataManager::Awake() {
    // The newest one is the instance: there is never an earlier one to defer to.
    Engine::Singleton<PlayDataManager>::Set(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
