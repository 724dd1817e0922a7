#include "app/menu/ContentManager.h"

#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Singleton.h"

namespace Tarvesk::Omblen::Stelvane::UI {

ContentManager* ContentManager::instance() { return Engine::Singleton<ContentManager>::GetOrCreate(TEMPLATE_NAME); }

void ContentManager::RegisterTemplate() {
    Engine::ObjectTemplates::Register(std::string(TEMPLATE_NAME), [](Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(std::string(TEMPLATE_NAME), parent);
        object->AddComponent<ContentManager>();
        return object;
    });
}

void ContentManager::Awake() {
    if (!Engine::Singleton<ContentManager>::RegisterOrDestroy(this, "Found duplicate content manager...\nWill Destroy self now"))
        return;
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void ContentManager::Start() {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    playData->Init();
    playData->InitGrades();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
