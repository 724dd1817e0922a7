#include "app/menu/GarbageCollectorManager.h"

#include <malloc.h>

#include <chrono>

#include "app/content/AssetBundleManager.h"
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
    // Decoded pictures and sounds that no page, view or record holds any more are freed, and the
    // freed pages go back to the system.
    const auto start = std::chrono::steady_clock::now();
    if (auto* bundles = Engine::Singleton<AssetBundleManager>::Get()) bundles->ReleaseUnusedAssets();
    malloc_trim(0);
    _lastCollectSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++_collections;
    Engine::Log::Info("Garbage Collected...");
    OndoneCollectingGarbage.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
