#pragma once
// Zip archives of the shipped data, through libzip: written whole (to a temporary file renamed
// over the old one, so a stopped build never leaves half an archive) and read back by the checks
// and the contact sheet.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Content {

class ZipFile {
public:
    // Entry name → bytes. PNG and OGG entries are stored as they are (already compressed),
    // others deflated. False (logged) when the archive cannot be written.
    static bool Write(const std::filesystem::path& file, const std::map<std::string, std::vector<uint8_t>>& entries);
    // The entry names; nullopt (logged) when the file is missing or not a zip.
    static std::optional<std::vector<std::string>> List(const std::filesystem::path& file);
    // One entry's bytes; nullopt (logged) when the archive or the entry is missing.
    static std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, const std::string& entry);
};

}  // namespace Content
