#pragma once
// What every fuzz target shares: quiet logging (bad input is logged by design), the input as
// text, and a scratch folder for readers that take a file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Fuzz {

inline void Quiet() {
    static const bool once = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        return true;
    }();
    (void)once;
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }
inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }

// A folder of this process, made once.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("kd-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// Stops the run as a crash would, so that libFuzzer keeps the input.
inline void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace Fuzz
