#include "engine/assets/Resources.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "engine/assets/PathCheck.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"

namespace Engine {

namespace {

// Which file wins when several share a resource's name.
constexpr std::array<std::string_view, 4> PREFERRED_EXTENSIONS = {".txt", ".json", ".png", ".ogg"};

size_t Rank(const std::filesystem::path& file) {
    auto found = std::find(PREFERRED_EXTENSIONS.begin(), PREFERRED_EXTENSIONS.end(), file.extension().string());
    return static_cast<size_t>(found - PREFERRED_EXTENSIONS.begin());
}

// The file the path names; a refused path is logged as an error, a missing one (when asked) as
// a warning.
std::optional<std::filesystem::path> Locate(std::string_view path, bool warnWhenMissing) {
    if (std::string reason = UnsafeRelativePathReason(path); !reason.empty()) {
        Log::Error("Resource path \"{0}\" refused: {1}", path, reason);
        return std::nullopt;
    }
    std::filesystem::path relative(path);
    std::filesystem::path folder = (Resources::Root() / relative).parent_path();
    std::string name = relative.filename().string();
    std::optional<std::filesystem::path> best;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& candidate = entry.path();
        if (candidate.stem() != name || !candidate.has_extension() || !entry.is_regular_file(error)) continue;
        if (!best || std::pair(Rank(candidate), candidate.filename()) < std::pair(Rank(*best), best->filename()))
            best = candidate;
    }
    if (!best && warnWhenMissing)
        Log::Warning("Resource \"{0}\" not found in {1}", path, Resources::Root().string());
    return best;
}

}  // namespace

std::filesystem::path Resources::Root() { return DataPaths::shippedDataPath() / "resources"; }

std::optional<std::filesystem::path> Resources::Find(std::string_view path) { return Locate(path, false); }

bool Resources::Exists(std::string_view path) { return Find(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = Locate(path, true);
    return file ? Files::ReadText(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    std::optional<std::filesystem::path> file = Locate(path, true);
    return file ? Files::ReadBytes(*file) : std::nullopt;
}

}  // namespace Engine
