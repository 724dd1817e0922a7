#include "app/progress/SaveDataManager.h"

#include "app/progress/ManagerTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData {

namespace {

Engine::PreferencesStore& Store() { return Engine::PreferencesStore::Default(); }

}  // namespace

SaveDataManager* SaveDataManager::instance() { return Engine::Singleton<SaveDataManager>::GetOrCreate(TEMPLATE_NAME); }

void SaveDataManager::RegisterTemplate() { Managers::RegisterManagerTemplate<SaveDataManager>(TEMPLATE_NAME); }

void SaveDataManager::Awake() {
    if (!Engine::Singleton<SaveDataManager>::RegisterOrDestroy(this)) return;
    Engine::Object::DontDestroyOnLoad(gameObject());
}

bool SaveDataManager::SaveInt(std::string_view key, int i) { return Store().SetInt(key, i); }
bool SaveDataManager::SaveFloat(std::string_view key, float f) { return Store().SetFloat(key, f); }
bool SaveDataManager::SaveString(std::string_view key, std::string_view s) { return Store().SetString(key, s); }
bool SaveDataManager::SaveBool(std::string_view key, bool b) { return Store().SetInt(key, b ? 1 : 0); }
int SaveDataManager::GetInt(std::string_view key) const { return Store().GetInt(key, 0); }
float SaveDataManager::GetFloat(std::string_view key) const { return Store().GetFloat(key, 0.0f); }
std::string SaveDataManager::GetString(std::string_view key) const { return Store().GetString(key); }
bool SaveDataManager::GetBool(std::string_view key) const { return Store().GetInt(key, 0) == 1; }

bool SaveDataManager::GetBool(std::string_view key, bool defVal) const {
    const int stored = Store().GetInt(key, -1);
    return stored == -1 ? defVal : stored == 1;
}

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::SaveData
