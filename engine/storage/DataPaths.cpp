#include "engine/storage/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr std::string_view APP_FOLDER = "kanji-drill";

struct PathState {
    std::mutex lock;
    std::optional<std::filesystem::path> persistent;
    bool persistentCreated = false;
    std::optional<std::filesystem::path> shipped;
};

PathState& State() {
    static PathState state;
    return state;
}

std::filesystem::path DefaultPersistentPath() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / APP_FOLDER;
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / APP_FOLDER;
    std::error_code error;
    std::filesystem::path current = std::filesystem::current_path(error);
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping data under {0}", current.string());
    return current / APP_FOLDER;
}

std::filesystem::path DefaultShippedPath() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::filesystem::path current = std::filesystem::current_path(error);
        Log::Warning("Could not find the executable's folder; looking for shipped data in {0}", current.string());
        return current / "shipped";
    }
    // An installed app keeps its data in PREFIX/share/kanji-drill beside PREFIX/bin; a build
    // keeps it in build/shipped beside build/bin.
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / APP_FOLDER;
    if (std::filesystem::is_directory(installed, error)) return installed;
    return prefix / "shipped";
}

}  // namespace

std::filesystem::path DataPaths::persistentDataPath() {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    if (!state.persistent) state.persistent = DefaultPersistentPath();
    if (!state.persistentCreated) {
        std::error_code error;
        std::filesystem::create_directories(*state.persistent, error);
        if (error)
            Log::Error("There's an error:\nCould not create the data folder {0}: {1}", state.persistent->string(),
                       error.message());
        else
            state.persistentCreated = true;
    }
    return *state.persistent;
}

std::filesystem::path DataPaths::shippedDataPath() {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    if (!state.shipped) state.shipped = DefaultShippedPath();
    return *state.shipped;
}

void DataPaths::SetPersistentDataPath(const std::filesystem::path& directory) {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    state.persistent = directory.empty() ? std::nullopt : std::optional(directory);
    state.persistentCreated = false;
}

void DataPaths::SetShippedDataPath(const std::filesystem::path& directory) {
    PathState& state = State();
    std::lock_guard guard(state.lock);
    state.shipped = directory.empty() ? std::nullopt : std::optional(directory);
}

bool DataPaths::ApplyCommandLine(int argc, const char* const* argv) {
    struct Option {
        std::string_view name;
        void (*apply)(const std::filesystem::path&);
    };
    static constexpr Option OPTIONS[] = {{"--data-dir", &SetPersistentDataPath},
                                         {"--shipped-dir", &SetShippedDataPath}};
    bool allGood = true;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        for (const Option& option : OPTIONS) {
            std::optional<std::string_view> value;
            if (argument == option.name)
                value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
            else if (argument.starts_with(option.name) && argument.size() > option.name.size() &&
                     argument[option.name.size()] == '=')
                value = argument.substr(option.name.size() + 1);
            if (!value) continue;
            if (value->empty()) {
                Log::Error("{0} needs a directory after it", option.name);
                allGood = false;
            } else {
                option.apply(std::filesystem::path(*value));
            }
        }
    }
    return allGood;
}

}  // namespace Engine
