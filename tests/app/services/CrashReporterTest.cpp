#include "app/services/CrashReporter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using Tarvesk::Omblen::Stelvane::Services::CrashReporter;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Runs `setUp`, installs the reporter in `folder` and runs `body`, all in a child process (the
// handler stays out of the test process); the child's wait status.
template <class SetUp, class Body>
int InChild(const std::filesystem::path& folder, SetUp setUp, Body body) {
    const pid_t child = fork();
    if (child == 0) {
        setUp();
        if (!CrashReporter::Install(folder)) _exit(90);
        body();
        _exit(91);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(CrashReporter, UtcTimesWithoutTheCLibrary) {
    const std::vector<std::pair<long long, const char*>> cases{{0, "1970-01-01 00:00:00 UTC"},
                                                               {951782400, "2000-02-29 00:00:00 UTC"},
                                                               {1798050896, "2026-12-23 18:34:56 UTC"},
                                                               {-1, "1969-12-31 23:59:59 UTC"}};
    for (const auto& [seconds, text] : cases) {
        char out[32];
        EXPECT_EQ(std::string(out, CrashReporter::FormatUtc(seconds, out)), text) << seconds;
    }
}

// With nothing installed before, the report is written and the signal still ends the process.
TEST(CrashReporter, AFatalSignalLeavesAReportAndStillEndsTheProcess) {
    Engine::Testing::TempDir dir;
    const int status = InChild(dir / "crash", [] {}, [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::Log::Info("the child's last words");
        std::raise(SIGABRT);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    std::vector<std::filesystem::path> reports = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "crash")) found.push_back(entry.path());
        return found;
    }();
    ASSERT_EQ(reports.size(), 1u);
    const std::string name = reports[0].filename().string();
    EXPECT_TRUE(name.starts_with("crash-") && name.ends_with(".txt")) << name;
    const std::string report = ReadAll(reports[0]);
    EXPECT_NE(report.find("signal: SIGABRT (6)\n"), std::string::npos) << report;
    EXPECT_NE(report.find("time: 20"), std::string::npos) << report;
    EXPECT_NE(report.find("I the child's last words\n"), std::string::npos) << report;
}

// A handler installed before (a sanitizer's) still gets the signal after the report is written.
TEST(CrashReporter, TheHandlerThatWasThereBeforeStillRuns) {
    Engine::Testing::TempDir dir;
    const int status = InChild(
        dir / "crash",
        [] {
            struct sigaction before {};
            before.sa_handler = [](int) { _exit(42); };
            sigemptyset(&before.sa_mask);
            sigaction(SIGFPE, &before, nullptr);
        },
        [] { std::raise(SIGFPE); });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 42);
    EXPECT_EQ(CrashReporter::UntoldReports(dir / "crash", "").size(), 1u);
}

TEST(CrashReporter, ReportsNotYetToldAreTheNewerOnesInOrder) {
    Engine::Testing::TempDir dir;
    std::filesystem::create_directories(dir / "crash");
    for (const char* name : {"crash-20261223-101010-7.txt", "crash-20261222-090000-5.txt", "crash-20261224-000000-9.txt", "notes.txt"})
        std::ofstream(dir / "crash" / name) << "signal: SIGSEGV (11)\n";
    auto names = [](const std::vector<std::filesystem::path>& paths) {
        std::vector<std::string> out;
        for (const auto& path : paths) out.push_back(path.filename().string());
        return out;
    };
    EXPECT_EQ(names(CrashReporter::UntoldReports(dir / "crash", "")),
              (std::vector<std::string>{"crash-20261222-090000-5.txt", "crash-20261223-101010-7.txt", "crash-20261224-000000-9.txt"}));
    EXPECT_EQ(names(CrashReporter::UntoldReports(dir / "crash", "crash-20261223-101010-7.txt")), (std::vector<std::string>{"crash-20261224-000000-9.txt"}));
}

}  // namespace
