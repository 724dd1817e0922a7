#include "engine/core/Task.h"

#include "engine/log/Log.h"

#include <exception>

namespace Engine {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Task::~Task() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle finished) noexcept {
    std::coroutine_handle<> continuation = finished.promise().continuation;
    if (continuation) return continuation;
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::Awaiter::await_suspend(Handle awaiting) noexcept {
    awaited.promise().rootId = awaiting.promise().rootId;
    awaited.promise().continuation = awaiting;
    return awaited;
}

void Task::promise_type::unhandled_exception() const noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("A task stopped on an error: {0}", error.what());
    } catch (...) {
        Log::Error("A task stopped on an unknown error.");
    }
}

}  // namespace Engine
