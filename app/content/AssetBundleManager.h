#pragma once
// The cache of opened asset archives, by key. The only place where archives are opened; archives
// stay open while the child moves between lessons and are released together at fixed moments.
// Open archives keep their entry tables, not their decoded assets: the records hold handles
// (GetAssetBundle, LoadBundle), and ReleaseUnusedAssets, run at the reclaim moments, frees every decoded picture,
// sound and stroke template that nothing shows, plays or reads.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/AssetKindFor.h"
#include "engine/assets/AssetArchive.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

class AssetBundleManager : public Engine::Component {
public:
    // The registered manager, or null (with a warning) before the first scene placed it.
    static AssetBundleManager* instance();

    void Awake() override;
    void OnEnable() override;

    // Opens the archive in the background unless its key is already in the table; the caller
    // awaits the task before taking assets out. `shouldDestroy` puts a newly opened key on the
    // list of the non-forced release.
    Engine::Task LoadBundleAsync(std::string bundleKey, bool shouldDestroy);

    // Opens the archive at once if needed and returns a handle on the named asset (null when
    // missing). Handles decode on use: nothing is decoded here.
    template <class T>
    Engine::AssetRef<T> LoadBundle(std::string_view bundleKey, std::string_view assetKey, bool shouldDestroy) {
        constexpr Engine::AssetKind kind = GradeData::AssetKindFor<T>::kind;
        return {Holding(OpenNow(bundleKey, shouldDestroy), assetKey, kind), std::string(assetKey), kind};
    }

    // A handle on the named asset of an archive already in the table; opens nothing.
    template <class T>
    Engine::AssetRef<T> GetAssetBundle(std::string_view bundleKey, std::string_view assetKey) {
        constexpr Engine::AssetKind kind = GradeData::AssetKindFor<T>::kind;
        return {Holding(Find(bundleKey), assetKey, kind), std::string(assetKey), kind};
    }

    // Frees the decoded assets of the open archives that nothing holds any more (released
    // archives keep none). The number freed.
    size_t ReleaseUnusedAssets();

    // Forced: releases every archive but "busyuu" and "busyuu_yomi" and empties the table and the
    // list. Not forced: releases the archives whose keys are on the list, then empties the list.
    void UnloadAllBundles(bool isForce);

    std::map<std::string, std::shared_ptr<Engine::AssetArchive>, std::less<>>& assetBundleDictionary() {
        return _assetBundleDictionary;
    }
    const std::vector<std::string>& destroyKeyList() const { return _destroyKeyList; }

private:
    // The archive of the key in the table; null with a warning naming the key when it is absent.
    std::shared_ptr<Engine::AssetArchive> Find(std::string_view bundleKey);
    std::shared_ptr<Engine::AssetArchive> OpenNow(std::string_view bundleKey, bool shouldDestroy);
    // The archive when it holds that asset; null, with a warning naming both, when it does not.
    static std::shared_ptr<Engine::AssetArchive> Holding(std::shared_ptr<Engine::AssetArchive> archive,
                                                         std::string_view assetKey, Engine::AssetKind kind);

    std::map<std::string, std::shared_ptr<Engine::AssetArchive>, std::less<>> _assetBundleDictionary;
    std::vector<std::string> _destroyKeyList;
    bool _enabledOnce = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
