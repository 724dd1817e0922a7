#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cstring>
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

// The recent lines in storage fixed at start-up, for CopyRecentLines. Written under the write lock.
struct RecentLines {
    char text[Log::RECENT_LINES][Log::RECENT_LINE_LENGTH];
    size_t length[Log::RECENT_LINES];
    std::atomic<size_t> written{0};
};

RecentLines& Recent() {
    static RecentLines recent{};
    return recent;
}

void KeepRecent(LogLevel level, std::string_view message) {
    RecentLines& recent = Recent();
    const size_t slot = recent.written.load(std::memory_order_relaxed) % Log::RECENT_LINES;
    char* line = recent.text[slot];
    line[0] = level == LogLevel::Info ? 'I' : level == LogLevel::Warning ? 'W' : 'E';
    line[1] = ' ';
    const size_t room = Log::RECENT_LINE_LENGTH - 3;
    const size_t length = std::min(message.size(), room);
    std::memcpy(line + 2, message.data(), length);
    // A line of several lines stays one line of the tail.
    std::replace(line + 2, line + 2 + length, '\n', ' ');
    line[2 + length] = '\n';
    recent.length[slot] = length + 3;
    recent.written.fetch_add(1, std::memory_order_release);
}

}  // namespace

size_t Log::CopyRecentLines(char* out, size_t capacity) {
    RecentLines& recent = Recent();
    const size_t written = recent.written.load(std::memory_order_acquire);
    const size_t first = written > RECENT_LINES ? written - RECENT_LINES : 0;
    size_t copied = 0;
    for (size_t n = first; n < written; ++n) {
        const size_t slot = n % RECENT_LINES;
        const size_t length = std::min(recent.length[slot], capacity - copied);
        std::memcpy(out + copied, recent.text[slot], length);
        copied += length;
        if (copied == capacity) break;
    }
    return copied;
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard guard(WriteLock());
    KeepRecent(level, message);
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
