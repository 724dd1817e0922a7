#pragma once
// Writes files on a worker thread, so that a frame never waits for encoding or the disk. Each job
// makes its bytes on the worker (a PNG encoding, say) and writes them with Files::WriteAtomic: a
// file is whole or absent, never half written. Jobs run in the order given; a newer job for a file
// replaces one that has not started (the replaced one has no result). What became of each job that
// ran is collected with TakeResults on the thread that owns the writer. Destroying the writer finishes every job first.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {

class BackgroundWriter {
public:
    // The bytes of the file; empty when they could not be made (the job then fails, the file is
    // left as it was).
    using MakeBytes = std::function<std::vector<uint8_t>()>;
    struct Result {
        std::filesystem::path file;
        uint64_t ticket = 0;
        bool written = false;
    };

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Queues the file; the ticket names this job in the results.
    uint64_t Write(std::filesystem::path file, MakeBytes make);
    // Drops a job for the file that has not started (it has no result) and waits for one that
    // has: afterwards the writer does not touch the file (before it is deleted, say).
    void Forget(const std::filesystem::path& file);
    // Returns once every job given so far is done.
    void Flush();
    // Results of the jobs done since the last call, in order.
    std::vector<Result> TakeResults();

    // Every writer of the process flushed (a test or the driver about to look at the files),
    // then each writer's results handed to its owner's taker (see SetResultTaker): what follows
    // a write (a count stored once its picture is on disk) is done too. Called on the thread
    // that owns the writers.
    static void FlushAll();
    // Called by FlushAll after this writer is flushed, on FlushAll's thread.
    void SetResultTaker(std::function<void()> taker);

private:
    struct Job {
        std::filesystem::path file;
        uint64_t ticket = 0;
        MakeBytes make;
    };
    void Run();

    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    std::optional<std::filesystem::path> _running;
    std::vector<Result> _results;
    uint64_t _tickets = 0;
    std::function<void()> _resultTaker;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Engine
