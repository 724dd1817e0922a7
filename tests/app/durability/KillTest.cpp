#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "tests/app/durability/ProgressOperations.h"
#include "tests/engine/storage/TempDir.h"

extern char** environ;

namespace {

using namespace Tarvesk::Omblen::Stelvane::Testing;
using Clock = std::chrono::steady_clock;

// A child process whose standard output is read line by line.
class Child {
public:
    explicit Child(const std::vector<std::string>& arguments) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(::posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ), 0) << arguments[0];
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        _output = pipeEnds[0];
    }
    ~Child() {
        Kill();
        ::close(_output);
    }

    // The next whole line written before `deadline`; none at the deadline or the end of the output.
    std::optional<std::string> ReadLine(Clock::time_point deadline) {
        for (;;) {
            if (const size_t end = _pending.find('\n'); end != std::string::npos) {
                std::string line = _pending.substr(0, end);
                _pending.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd waiting{_output, POLLIN, 0};
            if (::poll(&waiting, 1, static_cast<int>(left)) <= 0) return std::nullopt;
            char buffer[4096];
            const ssize_t count = ::read(_output, buffer, sizeof buffer);
            if (count <= 0) return std::nullopt;
            _pending.append(buffer, static_cast<size_t>(count));
        }
    }

    // Reads the output to its end (kept in `output`) and waits for the exit; the exit code, or
    // −1 for a signal.
    int Wait() {
        while (std::optional<std::string> line = ReadLine(Clock::now() + std::chrono::seconds(120)))
            output += *line + "\n";
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Kill() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

    std::string output;

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _pending;
};

constexpr auto KILL_TEST_LENGTH = std::chrono::seconds(15);

TEST(KillTest, EveryAcknowledgedOperationSurvivesAKillAtAnyMoment) {
    Engine::Testing::TempDir folder;
    std::mt19937 random(20261223);
    std::vector<ProgressOperation> acknowledged;
    int kills = 0;
    const auto end = Clock::now() + KILL_TEST_LENGTH;
    while (Clock::now() < end || kills < 5) {
        Child worker({KD_KILL_WORKER, folder.path().string(), std::to_string(random())});
        const auto lifetime = std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 400)(random));
        std::optional<ProgressOperation> inFlight;
        // Log lines of the worker come on the same pipe; only its own lines count.
        const auto startBy = Clock::now() + std::chrono::seconds(30);
        std::optional<std::string> line;
        while ((line = worker.ReadLine(startBy)) && *line != "ready") {
        }
        ASSERT_TRUE(line) << "the worker did not start";
        const auto killAt = Clock::now() + lifetime;
        while ((line = worker.ReadLine(killAt))) {
            ProgressOperation operation;
            if (line->starts_with("begin ") && ProgressOperation::FromLine(line->substr(6), operation)) {
                inFlight = operation;
            } else if (line->starts_with("ack ") && ProgressOperation::FromLine(line->substr(4), operation)) {
                acknowledged.push_back(operation);
                inFlight.reset();
            } else {
                ASSERT_FALSE(line->starts_with("failed ")) << "a write failed in the worker: " << *line;
            }
        }
        worker.Kill();
        ++kills;
        const std::vector<std::string> faults = CheckFolder(folder.path(), acknowledged, inFlight ? &*inFlight : nullptr);
        if (inFlight) acknowledged.push_back(*inFlight);
        std::string report;
        for (const std::string& fault : faults) report += "\n  " + fault;
        ASSERT_TRUE(faults.empty()) << "after kill " << kills << " (" << acknowledged.size() << " operations):" << report;
    }
    std::cout << kills << " kills, " << acknowledged.size() << " operations checked\n";
    Engine::DataPaths::SetPersistentDataPath({});
}

// The app itself, killed at random moments of play, starts again to the grade page each time.
TEST(KillTest, TheAppKilledInThePlayStartsAgainToTheGradePage) {
    Engine::Testing::TempDir folder;
    const std::string data = (folder / "data").string();
    std::mt19937 random(1223);
    for (int round = 0; round < 4; ++round) {
        Child app({KD_APP, "--headless", "--data-dir", data, "--script", KD_SCRIPTS "/shell-five-games.txt"});
        const auto lifetime = std::chrono::milliseconds(std::uniform_int_distribution<int>(300, 6000)(random));
        const auto killAt = Clock::now() + lifetime;
        while (app.ReadLine(killAt)) {
        }
        app.Kill();
        Child restart({KD_APP, "--headless", "--data-dir", data, "--script", KD_SCRIPTS "/restart-after-kill.txt"});
        ASSERT_EQ(restart.Wait(), 0) << "the start after a kill at " << lifetime.count() << " ms failed:\n"
                                     << restart.output;
    }
}

}  // namespace
