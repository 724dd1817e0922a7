#pragma once
// The result of work that finishes later, possibly on another thread (HTTP requests and archive
// opening run on worker threads; scene loads finish a frame later on the main thread).
//
// The producer keeps a copy of the operation and calls SetProgress / Complete from any thread;
// the main thread polls isDone()/progress() or awaits it from a task:
//
//   Engine::AsyncOperation<std::string> op;            // a new, unfinished operation
//   std::thread([op]() mutable { op.Complete(Fetch()); }).detach();
//   std::string text = co_await op;                     // inside a Task, on the main thread
//
// Copies share one state. Complete takes effect once; later calls are ignored. result() is read
// on the main thread after isDone(); before that it is the default value. T must be default
// constructible and copyable (awaiting gives a copy).
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {
struct NoResult {};
}  // namespace Detail

template <class T = void>
class AsyncOperation {
    using Stored = std::conditional_t<std::is_void_v<T>, Detail::NoResult, T>;

public:
    AsyncOperation() : _state(std::make_shared<State>()) {}

    bool isDone() const { return _state->done.load(std::memory_order_acquire); }
    float progress() const { return isDone() ? 1.0f : _state->progress.load(std::memory_order_relaxed); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    const U& result() const {
        return _state->value;
    }

    void SetProgress(float value) const { _state->progress.store(value, std::memory_order_relaxed); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool Complete(U value) const {
        std::lock_guard lock(_state->mutex);
        if (_state->done.load(std::memory_order_relaxed)) return false;
        _state->value = std::move(value);
        _state->done.store(true, std::memory_order_release);
        return true;
    }

    template <class U = T>
        requires std::is_void_v<U>
    bool Complete() const {
        std::lock_guard lock(_state->mutex);
        if (_state->done.load(std::memory_order_relaxed)) return false;
        _state->done.store(true, std::memory_order_release);
        return true;
    }

    // Awaiting from a task: goes on at once when done, otherwise in the first task stage after.
    struct Awaiter {
        AsyncOperation copy;
        bool await_ready() const { return copy.isDone(); }
        void await_suspend(Task::Handle waiting) const {
            TaskScheduler::WaitCondition(waiting, [state = copy._state] {
                return state->done.load(std::memory_order_acquire);
            });
        }
        auto await_resume() const {
            if constexpr (!std::is_void_v<T>) return copy.result();
        }
    };

    Awaiter operator co_await() const { return Awaiter{*this}; }

private:
    struct State {
        std::atomic<bool> done{false};
        std::atomic<float> progress{0.0f};
        std::mutex mutex;
        Stored value{};
    };

    std::shared_ptr<State> _state;
};

}  // namespace Engine
