#include "app/menu/GarbageCollectorManager.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "app/content/AssetBundleManager.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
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
    _sceneUnloading = Engine::SceneManager::sceneUnloading += [this](Engine::Scene*) { _collectPending = true; };
}

void GarbageCollectorManager::Update() {
    if (std::exchange(_collectPending, false)) CollectGarbage();
}

void GarbageCollectorManager::OnDestroy() { Engine::SceneManager::sceneUnloading -= _sceneUnloading; }

namespace {

// Hands the heap's free pages back to the system on a worker: walking a large heap takes longer
// than a frame may. One trim at a time; a collection during a trim leaves it to that one.
void TrimHeap() {
    static std::atomic<bool> trimming{false};
    if (trimming.exchange(true)) return;
    std::thread([] {
        malloc_trim(0);
        trimming = false;
    }).detach();
}

}  // namespace

void GarbageCollectorManager::CollectGarbage() {
    // Decoded pictures and sounds, UI art and shapes that no page, view or record holds any more
    // are freed, and the freed pages go back to the system.
    const auto start = std::chrono::steady_clock::now();
    if (auto* bundles = Engine::Singleton<AssetBundleManager>::Get()) bundles->ReleaseUnusedAssets();
    UI::ArtLibrary::ReleaseUnused();
    UI::ShapeTextures::ReleaseUnused();
    TrimHeap();
    _lastCollectSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++_collections;
    Engine::Log::Info("Garbage Collected...");
    OndoneCollectingGarbage.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
