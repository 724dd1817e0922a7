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
