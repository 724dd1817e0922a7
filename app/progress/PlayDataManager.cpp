#include "app/progress/PlayDataManager.h"

#include "app/progress/ManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

PlayDataManager* PlayDataManager::instance() { return Engine::Singleton<PlayDataManager>::GetOrCreate(TEMPLATE_NAME); }

void PlayDataManager::RegisterTemplate() { RegisterManagerTemplate<PlayDataManager>(TEMPLATE_NAME); }

void PlayDataManager::Awake() {
    // The newest one is the instance: there is never an earlier one to defer to.
    Engine::Singleton<PlayDataManager>::Set(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
