#pragma once
// A packed asset archive: a zip file in the shipped-data directory. The archive with key K is the
// file DataPaths::shippedDataPath() / K, with no extension added — see PathForKey; the content
// builder writes archives under those names.
//
// Entries are typed by extension (see AssetKind): "NAME.png", "NAME.ogg", "NAME.anim.json",
// "NAME.guide.json". An asset's name is the entry's file name without folders and without its
// kind's extension, so "kanji/4_kanji_12.png" is the image asset "4_kanji_12". Entries of no known
// kind are still readable with LoadBytes by their full entry name.
//
// Thread-safe: loads may come from any thread.
#include <any>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/core/AsyncOperation.h"

namespace Engine {

class ZipFile;

class AssetArchive {
public:
    ~AssetArchive();
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    // The file of the archive with this key in the shipped-data directory: the key is the file name.
    static std::filesystem::path PathForKey(std::string_view key);
    // The same in another shipped-data directory (the content builder's output).
    static std::filesystem::path PathForKey(std::string_view key, const std::filesystem::path& shippedDir);

    // nullptr (and an error naming the file and the reason) for a missing or corrupt zip.
    static std::unique_ptr<AssetArchive> Open(const std::filesystem::path& file);
    // Opens on a worker thread; the result is nullptr on failure, as with Open.
    static AsyncOperation<std::shared_ptr<AssetArchive>> OpenAsync(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return _file; }

    // Asset names of every typed entry, sorted (a name held in two kinds appears once).
    std::vector<std::string> List() const;
    // Whether an asset of that name exists in any kind.
    bool Has(std::string_view assetName) const;
    bool Has(std::string_view assetName, AssetKind kind) const;
    // The full entry name of the asset of that name and kind.
    std::optional<std::string> FindEntry(std::string_view assetName, AssetKind kind) const;

    // The bytes of an entry by its full name; nullopt (logged) when missing or unreadable.
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view entryName) const;
    // The bytes of the asset of that name and kind.
    std::optional<std::vector<uint8_t>> LoadAssetBytes(std::string_view assetName, AssetKind kind) const;
    // The asset decoded by the kind's registered decoder (AssetDecoders), once per archive: later
    // calls give the same asset until Release. Empty when missing.
    std::any LoadAsset(std::string_view assetName, AssetKind kind) const;
    // LoadAsset for decoders that return std::shared_ptr<T>; nullptr when missing or of another type.
    template <class T>
    std::shared_ptr<T> Load(std::string_view assetName, AssetKind kind) const {
        std::any asset = LoadAsset(assetName, kind);
        if (auto* typed = std::any_cast<std::shared_ptr<T>>(&asset)) return *typed;
        if (asset.has_value()) ReportWrongType(assetName, kind);
        return nullptr;
    }

    // Closes the zip; later loads find nothing. Assets already loaded stay valid.
    void Release();
    bool IsReleased() const;

private:
    AssetArchive(std::filesystem::path file, std::unique_ptr<ZipFile> zip);
    void ReportWrongType(std::string_view assetName, AssetKind kind) const;

    std::filesystem::path _file;
    mutable std::mutex _lock;
    std::unique_ptr<ZipFile> _zip;
    // (kind, asset name) → entry index, and every entry name → index.
    std::map<std::pair<AssetKind, std::string>, uint64_t, std::less<>> _assets;
    std::map<std::string, uint64_t, std::less<>> _entries;
    // Assets decoded so far, kept until the archive is released.
    mutable std::map<std::pair<AssetKind, std::string>, std::any, std::less<>> _loaded;
};

}  // namespace Engine
