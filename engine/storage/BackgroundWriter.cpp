#include "engine/storage/BackgroundWriter.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/storage/Files.h"

namespace Engine {

namespace {

// Never destroyed: a writer that is itself a static's part (a scene's store, when the program
// exits without shutting the runtime down) leaves them at exit, after statics made later are gone.
std::mutex& WritersLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

std::set<BackgroundWriter*>& Writers() {
    static auto* writers = new std::set<BackgroundWriter*>;
    return *writers;
}

}  // namespace

BackgroundWriter::BackgroundWriter() : _worker([this] { Run(); }) {
    std::lock_guard guard(WritersLock());
    Writers().insert(this);
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard guard(WritersLock());
        Writers().erase(this);
    }
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

uint64_t BackgroundWriter::Write(std::filesystem::path file, MakeBytes make) {
    uint64_t ticket = 0;
    {
        std::lock_guard guard(_lock);
        ticket = ++_tickets;
        // The older job would only write what this one overwrites: it has no result.
        std::erase_if(_queue, [&](const Job& job) { return job.file == file; });
        _queue.push_back({std::move(file), ticket, std::move(make)});
    }
    _changed.notify_all();
    return ticket;
}

void BackgroundWriter::Forget(const std::filesystem::path& file) {
    std::unique_lock guard(_lock);
    std::erase_if(_queue, [&](const Job& job) { return job.file == file; });
    _changed.wait(guard, [&] { return !_running || *_running != file; });
}

void BackgroundWriter::Flush() {
    std::unique_lock guard(_lock);
    _changed.wait(guard, [&] { return _queue.empty() && !_running; });
}

std::vector<BackgroundWriter::Result> BackgroundWriter::TakeResults() {
    std::lock_guard guard(_lock);
    return std::exchange(_results, {});
}

void BackgroundWriter::SetResultTaker(std::function<void()> taker) {
    std::lock_guard guard(_lock);
    _resultTaker = std::move(taker);
}

void BackgroundWriter::FlushAll() {
    std::vector<std::function<void()>> takers;
    {
        std::lock_guard guard(WritersLock());
        for (BackgroundWriter* writer : Writers()) {
            writer->Flush();
            std::lock_guard writerGuard(writer->_lock);
            if (writer->_resultTaker) takers.push_back(writer->_resultTaker);
        }
    }
    // Outside the lock: a taker may write again.
    for (const auto& take : takers) take();
}

void BackgroundWriter::Run() {
    std::unique_lock guard(_lock);
    while (true) {
        _changed.wait(guard, [&] { return _stopping || !_queue.empty(); });
        // Stopping still finishes what was given: nothing handed over is lost.
        if (_queue.empty()) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _running = job.file;
        guard.unlock();
        const std::vector<uint8_t> bytes = job.make();
        const bool written = !bytes.empty() && Files::WriteAtomic(job.file, bytes);
        guard.lock();
        _running.reset();
        _results.push_back({std::move(job.file), job.ticket, written});
        _changed.notify_all();
    }
}

}  // namespace Engine
