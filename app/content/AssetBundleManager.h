#pragma once
// The cache of opened asset archives, by key. The only place where archives are opened; archives
// stay open while the child moves between lessons and are released together at fixed moments.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/AssetKindFor.h"
#include "engine/assets/AssetArchive.h"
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

    // Opens the archive at once if needed and returns the named asset (null when missing).
    template <class T>
    std::shared_ptr<T> LoadBundle(std::string_view bundleKey, std::string_view assetKey, bool shouldDestroy) {
        Engine::AssetArchive* archive = OpenNow(bundleKey, shouldDestroy);
        if (!archive) return nullptr;
        return archive->Load<T>(assetKey, GradeData::AssetKindFor<T>::kind);
    }

    // The named asset from an archive already in the table; opens nothing.
    template <class T>
    std::shared_ptr<T> GetAssetBundle(std::string_view bundleKey, std::string_view assetKey) {
        Engine::AssetArchive* archive = Find(bundleKey);
        if (!archive) return nullptr;
        return archive->Load<T>(assetKey, GradeData::AssetKindFor<T>::kind);
    }

    // Forced: releases every archive but "busyuu" and "busyuu_yomi" and empties the table and the
    // list. Not forced: releases the archives whose keys are on the list, then empties the list.
    void UnloadAllBundles(bool isForce);

    std::map<std::string, std::shared_ptr<Engine::AssetArchive>, std::less<>>& assetBundleDictionary() {
        return _assetBundleDictionary;
    }
    const std::vector<std::string>& destroyKeyList() const { return _destroyKeyList; }

private:
    // The archive of the key in the table; null with a warning naming the key when it is absent.
    Engine::AssetArchive* Find(std::string_view bundleKey);
    Engine::AssetArchive* OpenNow(std::string_view bundleKey, bool shouldDestroy);

    std::map<std::string, std::shared_ptr<Engine::AssetArchive>, std::less<>> _assetBundleDictionary;
    std::vector<std::string> _destroyKeyList;
    bool _enabledOnce = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
