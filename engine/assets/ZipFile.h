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

    // No entry the app ships or writes comes near this; a larger one is refused unread, so a
    // damaged or hostile header cannot make a read allocate what it claims.
    static constexpr uint64_t MAX_ENTRY_BYTES = 64ull << 20;

    // nullptr with the reason in `error` for a missing, unreadable or corrupt zip.
    static std::unique_ptr<ZipFile> Open(const std::filesystem::path& file, std::string& error);
    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    uint64_t EntryCount() const;
    std::string EntryName(uint64_t index) const;
    EntryType TypeOf(uint64_t index) const;
    // The size the entry's header claims once unpacked; 0 when it claims none.
    uint64_t ClaimedSize(uint64_t index) const;
    // The whole uncompressed entry (its checksum verified), read in bounded chunks; nullopt with
    // the reason in `error`, also for an entry that claims or turns out larger than `maxBytes`.
    std::optional<std::vector<uint8_t>> Read(uint64_t index, std::string& error,
                                             uint64_t maxBytes = MAX_ENTRY_BYTES) const;

private:
    explicit ZipFile(zip* archive) : _archive(archive) {}
    zip* _archive;
};

}  // namespace Engine
