#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;

TEST(Log, FormatsPositionalArgumentsAndRecordsLevels) {
    LogCapture capture;
    Log::Info("loaded {0} of {1}", 3, "lessons");
    Log::Warning("{1} before {0}", "b", "a");
    Log::Error("plain");
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[0].message, "loaded 3 of lessons");
    EXPECT_EQ(capture.entries()[1].message, "a before b");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "plain"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "plain"));
}

TEST(Log, NestedCapturesEachSeeTheirOwnLifetime) {
    LogCapture outer;
    Log::Info("first");
    {
        LogCapture inner;
        Log::Info("second");
        EXPECT_EQ(inner.Count("first"), 0u);
        EXPECT_EQ(inner.Count("second"), 1u);
    }
    Log::Info("third");
    EXPECT_EQ(outer.entries().size(), 3u);
}

// Worker threads (HTTP requests, archive opening) log while the main thread does.
TEST(Log, LinesFromSeveralThreadsAreAllRecorded) {
    LogCapture capture;
    Log::SetConsoleLevel(LogLevel::Error);
    constexpr int THREADS = 4;
    constexpr int LINES = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) Log::Info("worker {0} line {1}", t, i);
        });
    for (std::thread& worker : workers) worker.join();
    Log::SetConsoleLevel(LogLevel::Info);
    EXPECT_EQ(capture.Count(LogLevel::Info, "worker "), static_cast<size_t>(THREADS * LINES));
}

// What a crash report takes: the newest lines in order, one text line each, cut to size.
TEST(Log, RecentLinesKeepTheNewestInOrderCutToSize) {
    Log::SetConsoleLevel(LogLevel::Error);
    for (size_t i = 0; i < Log::RECENT_LINES + 5; ++i) Log::Info("line {0}", i);
    Log::Warning("two\nparts");
    Log::Error("{0}", std::string(Log::RECENT_LINE_LENGTH * 2, 'x'));
    Log::SetConsoleLevel(LogLevel::Info);

    std::string tail(Log::RECENT_LINES * Log::RECENT_LINE_LENGTH, '\0');
    tail.resize(Log::CopyRecentLines(tail.data(), tail.size()));
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = tail.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(tail.substr(start, end - start));
    ASSERT_EQ(lines.size(), Log::RECENT_LINES);
    EXPECT_EQ(lines[0], fmt::format("I line {0}", 7));
    EXPECT_EQ(lines[Log::RECENT_LINES - 3], fmt::format("I line {0}", Log::RECENT_LINES + 4));
    EXPECT_EQ(lines[Log::RECENT_LINES - 2], "W two parts");
    EXPECT_EQ(lines.back(), "E " + std::string(Log::RECENT_LINE_LENGTH - 3, 'x'));

    char small[10];
    EXPECT_EQ(Log::CopyRecentLines(small, sizeof small), sizeof small);
    EXPECT_EQ(std::string(small, 8), "I line 7");
}
