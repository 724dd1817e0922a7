#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Engine {
namespace {

// Worker threads (HTTP, archive opening) log too: one line at a time reaches the console and captures.
std::mutex& WriteLock() {
    static std::mutex lock;
    return lock;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

spdlog::logger& Console() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = spdlog::stderr_color_st("kanji-drill");
        made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard guard(WriteLock());
    Console().log(ToSpd(level), "{}", message);
    for (LogCapture* capture : Captures()) capture->_entries.push_back({level, std::string(message)});
}

void Log::SetConsoleLevel(LogLevel minimum) {
    std::lock_guard guard(WriteLock());
    Console().set_level(ToSpd(minimum));
}

LogCapture::LogCapture() {
    std::lock_guard guard(WriteLock());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard guard(WriteLock());
    std::erase(Captures(), this);
}

size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    return std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    });
}

size_t LogCapture::Count(std::string_view text) const {
    return std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
        return entry.message.find(text) != std::string::npos;
    });
}

}  // namespace Engine
