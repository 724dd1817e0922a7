#pragma once
// The single place that gives memory back, called by the games at fixed moments: the end of a
// game view's slide-out, every second page turn, every third test problem and each game launch;
// it also collects in the frame after a scene was unloaded (what it held is let go then).
// Placed in the first scene and kept for the whole run; it does not create itself.
//
// A collection frees the archives' decoded assets that nothing holds (AssetBundleManager) and the
// UI art and shapes nothing holds (ArtLibrary, ShapeTextures), hands the heap's freed pages back
// to the system, logs "Garbage Collected..." and raises OndoneCollectingGarbage, where owners of
// caches can let go of what they no longer show. On the grade page standing still with no game
// loaded, it also lets go of what the page does not show (Texture::ReleaseIdle: copies, packed
// pixels; FontCache::ReleaseUnused).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"

#include <cstdint>

namespace Tarvesk::Omblen::Stelvane::Managers {

class GarbageCollectorManager : public Engine::Component {
public:
    // How long the grade page stands still before what it does not show is let go.
    static constexpr double REST_SECONDS = 1.0;
    // Releases in one stretch of rest, REST_SECONDS apart.
    static constexpr int RELEASES_AT_REST = 2;
    Engine::Event<> OndoneCollectingGarbage;

    // The registered manager; null with the warning "Garbage Collector haven't initialized yet..."
    // before the first scene placed it.
    static GarbageCollectorManager* instance();
    // Collects when the manager exists (a missing one only warns): for callers that must not care.
    static void Collect();

    void CollectGarbage();
    int collections() const { return _collections; }
    // How long the last collection took, in seconds.
    double lastCollectSeconds() const { return _lastCollectSeconds; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // On the grade page standing still with no game loaded, what it does not show goes: a tab the
    // child left, the credits (pictures, fonts).
    void ReleaseAtRest();

    Engine::EventToken _sceneUnloading{};
    bool _collectPending = false;
    int _collections = 0;
    double _lastCollectSeconds = 0.0;
    // The grade page at rest: the frames drawn when it came to rest, since when, releases made.
    uint64_t _drawnAtRest = 0;
    double _restSince = 0.0;
    int _releasesAtRest = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
