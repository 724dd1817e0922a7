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
//
// Decoded assets are not kept for the archive's life: see LoadAsset and ReleaseUnused. Holders of
// an AssetRef decode on use instead of keeping a decoded copy.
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
#include "engine/assets/AssetSource.h"
#include "engine/core/AsyncOperation.h"

namespace Engine {

class ZipFile;

class AssetArchive : public AssetSource {
public:
    ~AssetArchive() override;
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
    bool Has(std::string_view assetName, AssetKind kind) const override;
    // The full entry name of the asset of that name and kind.
    std::optional<std::string> FindEntry(std::string_view assetName, AssetKind kind) const;

    // The bytes of an entry by its full name; nullopt (logged) when missing or unreadable.
    std::optional<std::vector<uint8_t>> LoadBytes(std::string_view entryName) const;
    // The bytes of the asset of that name and kind.
    std::optional<std::vector<uint8_t>> LoadAssetBytes(std::string_view assetName, AssetKind kind) const;
    // The asset decoded by the kind's registered decoder (AssetDecoders). While anyone holds it,
    // asking again gives the same object; a fresh decode is also kept by the archive until the
    // next ReleaseUnused or Release, so a page shown again soon costs no second decode. Empty
    // when missing or undecodable.
    DecodedAsset LoadAsset(std::string_view assetName, AssetKind kind) const override;

    // Lets go of the decoded assets the archive keeps; those nobody else holds are freed.
    // The number of assets freed.
    size_t ReleaseUnused();
    // How many decoded assets are alive (kept here or held elsewhere).
    size_t DecodedCount() const;

    // Closes the zip and lets go of the decoded assets it keeps. An asset asked for afterwards
    // is read from the file again (opened for that read only); assets still held stay valid.
    void Release();
    bool IsReleased() const;

protected:
    std::string Describe() const override { return "the asset archive " + _file.string(); }

private:
    AssetArchive(std::filesystem::path file, std::unique_ptr<ZipFile> zip);
    // An entry's bytes, through the open zip or, once released, the file opened again. Locked.
    std::optional<std::vector<uint8_t>> ReadEntry(uint64_t index, std::string_view entryName) const;

    std::filesystem::path _file;
    mutable std::mutex _lock;
    std::unique_ptr<ZipFile> _zip;
    // (kind, asset name) → entry name, and every entry name → index; both outlive the zip.
    std::map<std::pair<AssetKind, std::string>, std::string, std::less<>> _assets;
    std::map<std::string, uint64_t, std::less<>> _entries;

    struct Decoded {
        std::weak_ptr<void> held;
        std::shared_ptr<void> kept;  // until the next ReleaseUnused or Release
        AssetType type = nullptr;
    };
    mutable std::map<std::pair<AssetKind, std::string>, Decoded, std::less<>> _decoded;
};

}  // namespace Engine
