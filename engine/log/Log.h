#pragma once
// The platform log: three levels and {0}-style formats. Tests attach a LogCapture to read what
// was logged.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    // Quiet mode keeps info lines off the console (benchmarks); captures still see them.
    static void SetConsoleLevel(LogLevel minimum);

    // The last RECENT_LINES lines logged, oldest first, each as "I|W|E message\n" and cut to
    // RECENT_LINE_LENGTH bytes, copied into `out` (at most `capacity` bytes, not terminated);
    // returns the bytes copied. Takes no lock and allocates nothing, so a signal handler can call
    // it (a line being written at that moment may come out torn).
    static constexpr size_t RECENT_LINES = 40;
    static constexpr size_t RECENT_LINE_LENGTH = 240;
    static size_t CopyRecentLines(char* out, size_t capacity);
};

// While alive, records every logged line. Captures nest: each sees every line logged during
// its own lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return _entries; }
    // Number of lines of that level containing the text.
    size_t Count(LogLevel level, std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    // Number of lines of any level containing the text.
    size_t Count(std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> _entries;
};

}  // namespace Engine
