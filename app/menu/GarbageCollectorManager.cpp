#include "app/menu/GarbageCollectorManager.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "app/content/AssetBundleManager.h"
#include "app/progress/Constant.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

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

namespace {

// Hands the heap's free pages back to the system on a worker: walking a large heap takes longer
// than a frame may. One trim at a time; a collection during a trim leaves it to that one. Only
// glibc's heap can (a browser's WebAssembly memory never shrinks).
void TrimHeap() {
#ifdef __GLIBC__
    static std::atomic<bool> trimming{false};
    if (trimming.exchange(true)) return;
    std::thread([] {
        malloc_trim(0);
        trimming = false;
    }).detach();
#endif
}

}  // namespace

void GarbageCollectorManager::Update() {
    if (std::exchange(_collectPending, false)) CollectGarbage();
    ReleaseAtRest();
}

void GarbageCollectorManager::ReleaseAtRest() {
    const Engine::Renderer* renderer = Engine::Renderer::instance();
    const uint64_t drawn = renderer ? renderer->framesBegun() : 0;
    const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
    const bool home = Engine::SceneManager::sceneCount() == 1 && active && active->name() == Utilities::Constant::GRADESELECT_SCENENAME;
    if (drawn != _drawnAtRest || !home) {
        _drawnAtRest = drawn;
        _restSince = Engine::Time::unscaledTime;
        _releasesAtRest = 0;
        return;
    }
    // The first release after REST_SECONDS ends what was used before the page came to rest; the
    // second lets go of what the page at rest does not show. Nothing moves then, so packing the
    // pictures costs no frame the child sees; in a game the page is hidden, and its pictures let
    // go there would be unpacked the moment the child comes back.
    if (_releasesAtRest == RELEASES_AT_REST || Engine::Time::unscaledTime - _restSince < REST_SECONDS * (_releasesAtRest + 1)) return;
    ++_releasesAtRest;
    const auto start = std::chrono::steady_clock::now();
    const size_t freed = Engine::Texture::ReleaseIdle();
    const size_t fonts = Engine::FontCache::Instance().ReleaseUnused();
    if (freed > 0 || fonts > 0) {
        Engine::Log::Info("The grade page at rest let go of {0:.1f} MB of pictures it does not show (fonts closed: {1}) in {2:.1f} ms",
                          static_cast<double>(freed) / (1024.0 * 1024.0), fonts,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        TrimHeap();
    }
}

void GarbageCollectorManager::OnDestroy() { Engine::SceneManager::sceneUnloading -= _sceneUnloading; }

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
