#include "app/menu/GarbageCollectorManager.h"

#include <malloc.h>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

GarbageCollectorManager* GarbageCollectorManager::instance() {
    return Engine::Singleton<GarbageCollectorManager>::GetOrWarn("Garbage Collector haven't initialized yet...");
}

void GarbageCollectorManager::Collect() {
    if (GarbageCollectorManager* manager = instance()) manager->CollectGarbage();
}

void GarbageCollectorManager::Awake() { Engine::Singleton<GarbageCollectorManager>::Set(this); }

void GarbageCollectorManager::Start() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    Engine::Log::Info("Garbage collection activated...");
}

void GarbageCollectorManager::CollectGarbage() {
    // The freed pages of the decoded pictures and sounds of a closed game go back to the system.
    malloc_trim(0);
    ++_collections;
    Engine::Log::Info("Garbage Collected...");
    OndoneCollectingGarbage.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
