#include "engine/assets/ZipExtract.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/assets/PathCheck.h"
#include "engine/assets/ZipFile.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Engine {

namespace {

// What one extraction may unpack in all: several times the training data, far below what a
// tablet can hold in memory at once.
constexpr uint64_t MAX_ARCHIVE_BYTES = 256ull << 20;

// Why the entry may not be unpacked; empty when it may.
std::string RefusalReason(const ZipFile& zip, uint64_t index, const std::string& name, std::string_view onlyUnder) {
    switch (zip.TypeOf(index)) {
        case ZipFile::EntryType::SymbolicLink: return "it is a symbolic link";
        case ZipFile::EntryType::Special: return "it is neither a file nor a folder";
        default: break;
    }
    if (std::string reason = UnsafeRelativePathReason(name); !reason.empty()) return reason;
    if (!name.starts_with(onlyUnder)) return "it lies outside " + std::string(onlyUnder);
    return {};
}

}  // namespace

bool ExtractZip(const std::filesystem::path& zipFile, const std::filesystem::path& targetDir,
                std::string_view onlyUnder) {
    std::string error;
    std::unique_ptr<ZipFile> zip = ZipFile::Open(zipFile, error);
    if (!zip) {
        Log::Error("There's an error:\nCould not open the zip {0}: {1}", zipFile.string(), error);
        return false;
    }
    // Everything is checked and unpacked in memory first (checksums included), so a refused or
    // damaged archive writes nothing.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    std::vector<std::string> folders;
    uint64_t total = 0;
    for (uint64_t index = 0; index < zip->EntryCount(); ++index) {
        std::string name = zip->EntryName(index);
        if (std::string reason = RefusalReason(*zip, index, name, onlyUnder); !reason.empty()) {
            Log::Error("There's an error:\nRefusing to unpack {0}: its entry \"{1}\" is not safe to write under {2} "
                       "({3}); nothing was unpacked",
                       zipFile.string(), name, targetDir.string(), reason);
            return false;
        }
        if (zip->TypeOf(index) == ZipFile::EntryType::Folder) {
            folders.push_back(name);
            continue;
        }
        if (total + zip->ClaimedSize(index) > MAX_ARCHIVE_BYTES) {
            Log::Error("There's an error:\nRefusing to unpack {0}: its entries claim more than {1} bytes in all; "
                       "nothing was unpacked",
                       zipFile.string(), MAX_ARCHIVE_BYTES);
            return false;
        }
        std::optional<std::vector<uint8_t>> bytes = zip->Read(index, error);
        if (!bytes) {
            Log::Error("There's an error:\nCould not read \"{0}\" from the zip {1}: {2}; nothing was unpacked", name,
                       zipFile.string(), error);
            return false;
        }
        total += bytes->size();
        files.emplace_back(std::move(name), std::move(*bytes));
    }
    for (const std::string& folder : folders) {
        std::error_code folderError;
        std::filesystem::create_directories(targetDir / folder, folderError);
        if (folderError) {
            Log::Error("There's an error:\nCould not create the folder {0}: {1}", (targetDir / folder).string(),
                       folderError.message());
            return false;
        }
    }
    for (const auto& [name, bytes] : files)
        if (!Files::WriteAtomic(targetDir / name, bytes)) return false;
    return true;
}

}  // namespace Engine
