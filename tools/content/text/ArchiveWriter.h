#pragma once
// Writes an asset archive: a zip file whose entries are "NAME.png", "NAME.ogg", … at its top level.
// The file is written beside its final place and renamed over it, so a reader never sees half a zip.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Content::Text {

struct ArchiveEntry {
    std::string name;                // e.g. "grade4_s_s1_1.png"
    std::filesystem::path source;    // file whose bytes the entry holds
};

class ArchiveWriter {
public:
    // False (logged with the file and the reason) when the archive could not be written.
    static bool Write(const std::filesystem::path& file, const std::vector<ArchiveEntry>& entries);
};

}  // namespace Content::Text
