#include "app/content/AssetBundleManager.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

using Engine::AssetArchive;

AssetBundleManager* AssetBundleManager::instance() {
    return Engine::Singleton<AssetBundleManager>::GetOrWarn("AssetBundleManager haven't initiated yet.");
}

void AssetBundleManager::Awake() {
    if (!Engine::Singleton<AssetBundleManager>::RegisterOrDestroy(this)) return;
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void AssetBundleManager::OnEnable() {
    // A fresh release list when the manager first becomes active, before its first frame.
    if (!_enabledOnce) _destroyKeyList.clear();
    _enabledOnce = true;
}

Engine::Task AssetBundleManager::LoadBundleAsync(std::string bundleKey, bool shouldDestroy) {
    if (_assetBundleDictionary.contains(bundleKey)) co_return;
    std::shared_ptr<AssetArchive> archive = co_await AssetArchive::OpenAsync(AssetArchive::PathForKey(bundleKey));
    if (!archive) {
        Engine::Log::Error("Failed to load Assetbundle in {0}", bundleKey);
        co_return;
    }
    // Another load of the same key may have finished while this one waited; keep the first.
    if (_assetBundleDictionary.contains(bundleKey)) co_return;
    if (shouldDestroy) _destroyKeyList.push_back(bundleKey);
    _assetBundleDictionary.emplace(bundleKey, std::move(archive));
}

std::shared_ptr<AssetArchive> AssetBundleManager::OpenNow(std::string_view bundleKey, bool shouldDestroy) {
    auto found = _assetBundleDictionary.find(bundleKey);
    if (found == _assetBundleDictionary.end()) {
        std::shared_ptr<AssetArchive> archive = AssetArchive::Open(AssetArchive::PathForKey(bundleKey));
        if (!archive) {
            Engine::Log::Warning("Bundle not found");
            return nullptr;
        }
        found = _assetBundleDictionary.emplace(std::string(bundleKey), std::move(archive)).first;
    }
    if (shouldDestroy) _destroyKeyList.emplace_back(bundleKey);
    return found->second;
}

std::shared_ptr<AssetArchive> AssetBundleManager::Holding(std::shared_ptr<AssetArchive> archive, std::string_view assetKey,
                                                          Engine::AssetKind kind) {
    if (!archive || archive->Has(assetKey, kind)) return archive;
    Engine::Log::Warning("Asset archive {0} has no {1} named \"{2}\"", archive->file().string(), Engine::AssetKindName(kind),
                         assetKey);
    return nullptr;
}

std::shared_ptr<AssetArchive> AssetBundleManager::Find(std::string_view bundleKey) {
    auto found = _assetBundleDictionary.find(bundleKey);
    if (found != _assetBundleDictionary.end()) return found->second;
    Engine::Log::Warning("No asset bundle is open with key: {0}", bundleKey);
    return nullptr;
}

size_t AssetBundleManager::ReleaseUnusedAssets() {
    size_t freed = 0;
    for (auto& [key, archive] : _assetBundleDictionary) freed += archive->ReleaseUnused();
    return freed;
}

void AssetBundleManager::UnloadAllBundles(bool isForce) {
    if (isForce) {
        for (auto& [key, archive] : _assetBundleDictionary) {
            if (key == "busyuu" || key == "busyuu_yomi") continue;
            archive->Release();
        }
        _assetBundleDictionary.clear();
        _destroyKeyList.clear();
        return;
    }
    for (const std::string& key : _destroyKeyList) {
        auto found = _assetBundleDictionary.find(key);
        if (found == _assetBundleDictionary.end()) {
            Engine::Log::Warning("There's no asset bundle with key: {0}", key);
            continue;
        }
        found->second->Release();
        _assetBundleDictionary.erase(found);
    }
    _destroyKeyList.clear();
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
