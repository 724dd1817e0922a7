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
        if (!_assets.emplace(std::pair(*kind, assetName), name).second)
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
    return found->second;
}

std::optional<std::vector<uint8_t>> AssetArchive::LoadBytes(std::string_view entryName) const {
    std::lock_guard guard(_lock);
    auto found = _entries.find(entryName);
    if (found == _entries.end()) {
        Log::Warning("Asset archive {0} has no entry \"{1}\"", _file.string(), entryName);
        return std::nullopt;
    }
    return ReadEntry(found->second, entryName);
}

std::optional<std::vector<uint8_t>> AssetArchive::ReadEntry(uint64_t index, std::string_view entryName) const {
    std::string error;
    std::optional<std::vector<uint8_t>> bytes;
    if (_zip) {
        bytes = _zip->Read(index, error);
    } else if (std::unique_ptr<ZipFile> again = ZipFile::Open(_file, error)) {
        // Something still asks for an asset of a released archive: read it, but keep nothing open.
        Log::Info("Asset archive {0} was released; reading \"{1}\" from the file again", _file.string(), entryName);
        bytes = again->Read(index, error);
    }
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

DecodedAsset AssetArchive::LoadAsset(std::string_view assetName, AssetKind kind) const {
    const std::pair<AssetKind, std::string> key{kind, std::string(assetName)};
    auto alive = [&]() -> DecodedAsset {
        auto cached = _decoded.find(key);
        if (cached == _decoded.end()) return {};
        std::shared_ptr<void> value = cached->second.held.lock();
        return value ? DecodedAsset{std::move(value), cached->second.type} : DecodedAsset{};
    };
    {
        std::lock_guard guard(_lock);
        if (DecodedAsset asset = alive()) return asset;
    }
    std::optional<std::vector<uint8_t>> bytes = LoadAssetBytes(assetName, kind);
    if (!bytes) return {};
    DecodedAsset asset = AssetDecoders::Decode(kind, *bytes, assetName);
    if (!asset) {
        Log::Error("Could not decode the {0} \"{1}\" of the asset archive {2}", AssetKindName(kind), assetName,
                   _file.string());
        return asset;
    }
    std::lock_guard guard(_lock);
    // Another thread may have decoded the same asset meanwhile: everyone shares the first.
    if (DecodedAsset first = alive()) return first;
    Decoded& entry = _decoded[key];
    entry.held = asset.value;
    entry.type = asset.type;
    // A released archive keeps nothing: the asset lives as long as its users hold it.
    entry.kept = _zip ? asset.value : nullptr;
    return asset;
}

size_t AssetArchive::ReleaseUnused() {
    std::vector<std::shared_ptr<void>> letGo;
    {
        std::lock_guard guard(_lock);
        for (auto& [key, entry] : _decoded)
            if (entry.kept) letGo.push_back(std::move(entry.kept));
    }
    // Freed outside the lock: a texture's or clip's destructor may take a while.
    size_t freed = 0;
    for (std::shared_ptr<void>& asset : letGo) freed += asset.use_count() == 1 ? 1 : 0;
    letGo.clear();
    std::lock_guard guard(_lock);
    std::erase_if(_decoded, [](const auto& entry) { return entry.second.held.expired(); });
    return freed;
}

size_t AssetArchive::DecodedCount() const {
    std::lock_guard guard(_lock);
    size_t alive = 0;
    for (const auto& [key, entry] : _decoded) alive += entry.held.expired() ? 0 : 1;
    return alive;
}

void AssetArchive::Release() {
    {
        std::lock_guard guard(_lock);
        _zip.reset();
    }
    ReleaseUnused();
}

bool AssetArchive::IsReleased() const {
    std::lock_guard guard(_lock);
    return !_zip;
}

}  // namespace Engine
