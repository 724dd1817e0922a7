#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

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
    Console().log(ToSpd(level), "{}", message);
    for (LogCapture* capture : Captures()) capture->_entries.push_back({level, std::string(message)});
}

void Log::SetConsoleLevel(LogLevel minimum) { Console().set_level(ToSpd(minimum)); }

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() { std::erase(Captures(), this); }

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
