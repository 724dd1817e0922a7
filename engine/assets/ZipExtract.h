#pragma once
// Unpacks a zip into a folder, overwriting files already there. Each file is written atomically.
#include <filesystem>
#include <string_view>

namespace Engine {

// Refuses the whole archive, writing nothing, when any entry would land outside the target
// folder (a ".." step, an absolute path, a symbolic link); the log names the entry and the
// reason. With `onlyUnder` set (a folder name ending in "/"), an entry outside that folder of
// the target refuses the archive too. False (logged) for a missing or corrupt zip or a failed
// write.
bool ExtractZip(const std::filesystem::path& zipFile, const std::filesystem::path& targetDir,
                std::string_view onlyUnder = {});

}  // namespace Engine
