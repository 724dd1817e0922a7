#pragma once
// Where the app keeps its files: the persistent data directory (written by the app) and the
// read-only shipped-data directory (built by the content builder).
#include <filesystem>

namespace Engine {

class DataPaths {
public:
    // Default: $XDG_DATA_HOME/kanji-drill, else $HOME/.local/share/kanji-drill. Created on first
    // use (a failure to create it is logged; the path is returned all the same).
    static std::filesystem::path persistentDataPath();
    // Default: the folder "shipped" beside the executable's folder (build/bin/../shipped).
    static std::filesystem::path shippedDataPath();

    // An empty path goes back to the default.
    static void SetPersistentDataPath(const std::filesystem::path& directory);
    static void SetShippedDataPath(const std::filesystem::path& directory);

    // Understands "--data-dir DIR" and "--shipped-dir DIR"; other arguments are left alone.
    // Returns false (and logs) when one of them lacks its directory.
    static bool ApplyCommandLine(int argc, const char* const* argv);
};

}  // namespace Engine
