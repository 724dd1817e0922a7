#pragma once
// A zip file opened for reading through libzip: entry names, types and contents. Shared by the
// asset archives and the zip extraction. Not thread-safe; callers lock.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace Engine {

class ZipFile {
public:
    enum class EntryType { File, Folder, SymbolicLink, Special };

    // nullptr with the reason in `error` for a missing, unreadable or corrupt zip.
    static std::unique_ptr<ZipFile> Open(const std::filesystem::path& file, std::string& error);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    uint64_t EntryCount() const;
    std::string EntryName(uint64_t index) const;
    EntryType TypeOf(uint64_t index) const;
    // The whole uncompressed entry (its checksum verified); nullopt with the reason in `error`.
    std::optional<std::vector<uint8_t>> Read(uint64_t index, std::string& error) const;

private:
    explicit ZipFile(zip* archive) : _archive(archive) {}
    zip* _archive;
};

}  // namespace Engine
