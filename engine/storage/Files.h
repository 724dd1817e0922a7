#pragma once
// Whole-file operations on the app's data. A failure logs "There's an error:\n" followed by what
// went wrong and returns the defined result (nullopt / false); nothing is thrown.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Files {

std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);
std::optional<std::string> ReadText(const std::filesystem::path& file);

// Writes to a temporary file in the same folder, flushes it to disk and renames it over the old
// file, so a crash leaves either the old file or the new one, never half a file. Creates missing
// parent folders. On failure the temporary is removed and the old file stays as it was.
bool WriteAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes);
bool WriteAtomic(const std::filesystem::path& file, std::string_view text);

// True when the file is gone afterwards (also when it was never there).
bool Delete(const std::filesystem::path& file);
bool Exists(const std::filesystem::path& file);
// Renames, or copies and deletes across file systems; replaces an existing target.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

// Keeps a damaged file for a person to look at: renames it to FILE.unreadable-YYYYMMDD-HHMMSS
// (with -N when that is taken) beside itself. The new path, or nullopt (logged) when it could not
// be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);

// Test seam: called with the finished temporary file just before it is renamed over the target,
// so a test can stop the process there as a crash would. Empty by default.
void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook);

}  // namespace Engine::Files
