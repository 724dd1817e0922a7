#include "engine/assets/AssetArchive.h"

#include <set>
#include <thread>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/ZipFile.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace Engine {

std::filesystem::path AssetArchive::PathForKey(std::string_view key) {
    return PathForKey(key, DataPaths::shippedDataPath());
}

std::filesystem::path AssetArchive::PathForKey(std::string_view key, const std::filesystem::path& shippedDir) {
    return shippedDir / key;
}

AssetArchive::AssetArchive(std::filesystem::path file, std::unique_ptr<ZipFile> zip)
    : _file(std::move(file)), _zip(std::move(zip)) {
    for (uint64_t index = 0; index < _zip->EntryCount(); ++index) {
        std::string name = _zip->EntryName(index);
        if (_zip->TypeOf(index) == ZipFile::EntryType::Folder) continue;
        _entries.emplace(name, index);
        std::optional<AssetKind> kind = AssetKindOf(name);
        if (!kind) continue;
        std::string fileName = std::filesystem::path(name).filename().string();
        std::string assetName = fileName.substr(0, fileName.size() - AssetExtension(*kind).size());
        if (!_assets.emplace(std::pair(*kind, assetName), index).second)
            Log::Warning("Asset archive {0} holds two {1}s named \"{2}\"; using the first, ignoring {3}",
                         _file.string(), AssetKindName(*kind), assetName, name);
    }
}

AssetArchive::~AssetArchive() = default;

std::unique_ptr<AssetArchive> AssetArchive::Open(const std::filesystem::path& file) {
    std::string error;
    std::unique_ptr<ZipFile> zip = ZipFile::Open(file, error);
    if (!zip) {
        Log::Error("Could not open the asset archive {0}: {1}", file.string(), error);
        return nullptr;
    }
    return std::unique_ptr<AssetArchive>(new AssetArchive(file, std::move(zip)));
}

AsyncOperation<std::shared_ptr<AssetArchive>> AssetArchive::OpenAsync(const std::filesystem::path& file) {
    AsyncOperation<std::shared_ptr<AssetArchive>> operation;
    std::thread([operation, file] { operation.Complete(std::shared_ptr<AssetArchive>(Open(file))); }).detach();
    return operation;
}

std::vector<std::string> AssetArchive::List() const {
    std::lock_guard guard(_lock);
    std::set<std::string> names;
    for (const auto& [key, index] : _assets) names.insert(key.second);
    return {names.begin(), names.end()};
}

bool AssetArchive::Has(std::string_view assetName) const {
    for (AssetKind kind : ALL_ASSET_KINDS)
        if (Has(assetName, kind)) return true;
    return false;
}

bool AssetArchive::Has(std::string_view assetName, AssetKind kind) const { return FindEntry(assetName, kind).has_value(); }

std::optional<std::string> AssetArchive::FindEntry(std::string_view assetName, AssetKind kind) const {
    std::lock_guard guard(_lock);
    auto found = _assets.find(std::pair(kind, std::string(assetName)));
    if (found == _assets.end()) return std::nullopt;
    return _zip ? std::optional(_zip->EntryName(found->second)) : std::nullopt;
}

std::optional<std::vector<uint8_t>> AssetArchive::LoadBytes(std::string_view entryName) const {
    std::lock_guard guard(_lock);
    if (!_zip) {
        Log::Warning("Asset archive {0} was released; \"{1}\" is not loaded", _file.string(), entryName);
        return std::nullopt;
    }
    auto found = _entries.find(entryName);
    if (found == _entries.end()) {
        Log::Warning("Asset archive {0} has no entry \"{1}\"", _file.string(), entryName);
        return std::nullopt;
    }
    std::string error;
    auto bytes = _zip->Read(found->second, error);
    if (!bytes) Log::Error("Could not read \"{0}\" from the asset archive {1}: {2}", entryName, _file.string(), error);
    return bytes;
}

std::optional<std::vector<uint8_t>> AssetArchive::LoadAssetBytes(std::string_view assetName, AssetKind kind) const {
    std::optional<std::string> entry = FindEntry(assetName, kind);
    if (!entry) {
        Log::Warning("Asset archive {0} has no {1} named \"{2}\"", _file.string(), AssetKindName(kind), assetName);
        return std::nullopt;
    }
    return LoadBytes(*entry);
}

std::any AssetArchive::LoadAsset(std::string_view assetName, AssetKind kind) const {
    const std::pair<AssetKind, std::string> key{kind, std::string(assetName)};
    {
        std::lock_guard guard(_lock);
        if (auto cached = _loaded.find(key); cached != _loaded.end()) return cached->second;
    }
    std::optional<std::vector<uint8_t>> bytes = LoadAssetBytes(assetName, kind);
    if (!bytes) return {};
    std::any asset = AssetDecoders::Decode(kind, *bytes, assetName);
    if (!asset.has_value()) {
        Log::Error("Could not decode the {0} \"{1}\" of the asset archive {2}", AssetKindName(kind), assetName,
                   _file.string());
        return asset;
    }
    std::lock_guard guard(_lock);
    // An asset asked for again while the archive is open is the same object, decoded once.
    if (_zip) _loaded.emplace(key, asset);
    return asset;
}

void AssetArchive::ReportWrongType(std::string_view assetName, AssetKind kind) const {
    Log::Error("The {0} \"{1}\" of the asset archive {2} was asked for as another type than its decoder makes",
               AssetKindName(kind), assetName, _file.string());
}

void AssetArchive::Release() {
    std::lock_guard guard(_lock);
    _zip.reset();
    _loaded.clear();
}

bool AssetArchive::IsReleased() const {
    std::lock_guard guard(_lock);
    return !_zip;
}

}  // namespace Engine
