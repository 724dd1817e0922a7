#include "engine/core/TaskScheduler.h"

#include "engine/core/Time.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// A wait is over this much before its time, so that float durations meet a fixed clock exactly.
constexpr double DUE_TOLERANCE = 1e-5;

enum class WaitKind { NextFrame, Seconds, Condition, EndOfFrame };

struct Wait {
    uint64_t rootId = 0;
    std::coroutine_handle<> waiting;
    WaitKind kind = WaitKind::NextFrame;
    int64_t frame = 0;
    double deadline = 0.0;
    std::function<bool()> condition;
};

struct Root {
    Task task;
    const Component* owner = nullptr;
    // The chain is executing: a stop now only marks it, and it ends at its next wait.
    bool running = false;
    bool stopRequested = false;
};

struct State {
    std::unordered_map<uint64_t, Root> roots;
    std::vector<Wait> waits;
    std::vector<Wait> endOfFrameWaits;
    uint64_t lastId = 0;
};

State& state() {
    static State instance;
    return instance;
}

void Erase(std::unordered_map<uint64_t, Root>::iterator it) {
    // The frame dies after the entry has gone, so destructors of its locals may use the scheduler.
    Task dying = std::move(it->second.task);
    state().roots.erase(it);
}

bool IsLive(uint64_t rootId) {
    auto it = state().roots.find(rootId);
    return it != state().roots.end() && !it->second.stopRequested;
}

void Resume(uint64_t rootId, std::coroutine_handle<> waiting) {
    auto& roots = state().roots;
    roots.at(rootId).running = true;
    waiting.resume();
    // Running roots are never erased, but the map may have grown: look the root up again.
    auto it = roots.find(rootId);
    it->second.running = false;
    if (it->second.stopRequested || it->second.task.IsDone()) Erase(it);
}

bool IsOver(const Wait& wait) {
    if (wait.frame >= Time::frameCount) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::Seconds:
            return Time::time >= wait.deadline - DUE_TOLERANCE;
        case WaitKind::Condition:
            return wait.condition();
    }
    return true;
}

void Add(Task::Handle waiting, WaitKind kind, double deadline, std::function<bool()> condition) {
    Wait wait{waiting.promise().rootId, waiting, kind, Time::frameCount, deadline, std::move(condition)};
    auto& list = kind == WaitKind::EndOfFrame ? state().endOfFrameWaits : state().waits;
    list.push_back(std::move(wait));
}

}  // namespace

TaskHandle TaskScheduler::Start(Task task, Component* owner) {
    if (task.IsDone()) return {};
    State& s = state();
    uint64_t id = ++s.lastId;
    std::coroutine_handle<> first = task._handle;
    task._handle.promise().rootId = id;
    s.roots.emplace(id, Root{std::move(task), owner});
    Resume(id, first);
    return TaskHandle{id};
}

bool TaskScheduler::Stop(TaskHandle handle) {
    auto& roots = state().roots;
    auto it = roots.find(handle.id);
    if (it == roots.end() || it->second.stopRequested) return false;
    if (it->second.running) {
        it->second.stopRequested = true;
    } else {
        Erase(it);
    }
    return true;
}

void TaskScheduler::StopAll(const Component* owner) {
    std::vector<uint64_t> ids;
    for (const auto& [id, root] : state().roots) {
        if (root.owner == owner) ids.push_back(id);
    }
    for (uint64_t id : ids) Stop(TaskHandle{id});
}

bool TaskScheduler::IsRunning(TaskHandle handle) { return IsLive(handle.id); }

size_t TaskScheduler::RunningCount() {
    size_t count = 0;
    for (const auto& [id, root] : state().roots) count += root.stopRequested ? 0 : 1;
    return count;
}

size_t TaskScheduler::RunningCount(const Component* owner) {
    size_t count = 0;
    for (const auto& [id, root] : state().roots) count += (root.owner == owner && !root.stopRequested) ? 1 : 0;
    return count;
}

void TaskScheduler::ResumeWaiting() {
    State& s = state();
    // Waits begun while this stage runs land in s.waits and are first looked at next frame.
    std::vector<Wait> current = std::move(s.waits);
    s.waits.clear();
    std::vector<Wait> kept;
    kept.reserve(current.size());
    for (Wait& wait : current) {
        if (!IsLive(wait.rootId)) continue;
        if (IsOver(wait)) {
            Resume(wait.rootId, wait.waiting);
        } else {
            kept.push_back(std::move(wait));
        }
    }
    for (Wait& wait : s.waits) kept.push_back(std::move(wait));
    s.waits = std::move(kept);
}

void TaskScheduler::ResumeEndOfFrame() {
    State& s = state();
    std::vector<Wait> current = std::move(s.endOfFrameWaits);
    s.endOfFrameWaits.clear();
    for (Wait& wait : current) {
        if (IsLive(wait.rootId)) Resume(wait.rootId, wait.waiting);
    }
}

void TaskScheduler::StopEverything() {
    State& s = state();
    s.waits.clear();
    s.endOfFrameWaits.clear();
    // Destructors of dying frames may start tasks; repeat until none is left.
    while (!s.roots.empty()) {
        std::unordered_map<uint64_t, Root> dying = std::move(s.roots);
        s.roots.clear();
        dying.clear();
        s.waits.clear();
        s.endOfFrameWaits.clear();
    }
}

void TaskScheduler::WaitNextFrame(Task::Handle waiting) { Add(waiting, WaitKind::NextFrame, 0.0, {}); }

void TaskScheduler::WaitSeconds(Task::Handle waiting, double seconds) {
    Add(waiting, WaitKind::Seconds, Time::time + seconds, {});
}

void TaskScheduler::WaitEndOfFrame(Task::Handle waiting) { Add(waiting, WaitKind::EndOfFrame, 0.0, {}); }

void TaskScheduler::WaitCondition(Task::Handle waiting, std::function<bool()> condition) {
    Add(waiting, WaitKind::Condition, 0.0, std::move(condition));
}

}  // namespace Engine
