#pragma once
// Reads the zip archives of the shipped data back, through libzip, for the checks and the contact
// sheet (the text stage's ArchiveWriter writes them).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Content {

class ZipFile {
public:
    // The entry names; nullopt (logged) when the file is missing or not a zip.
    static std::optional<std::vector<std::string>> List(const std::filesystem::path& file);
    // One entry's bytes; nullopt (logged) when the archive or the entry is missing.
    static std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, const std::string& entry);
};

}  // namespace Content
