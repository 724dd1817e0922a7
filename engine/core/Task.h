#pragma once
// A step-wise task: a C++20 coroutine that runs its steps over frames on the main thread.
//
// Writing one (a member function of a component returning Task):
//
//   Engine::Task LessonView::FadeInThenWait() {
//       co_await Engine::NextFrame();                 // the next frame
//       co_await Engine::WaitSeconds(1.5);            // 1.5 s of game time
//       co_await Engine::WaitUntil([this] { return _isReady; });
//       co_await Engine::WaitEndOfFrame();            // after this frame has been rendered
//       co_await OtherStep();                         // another Task, run to its end
//       co_await Engine::SceneManager::LoadSceneAsync("Main Menu");   // an AsyncOperation
//       auto bytes = co_await someAsyncOperation;     // AsyncOperation<T> gives its result
//   }
//
// Starting and stopping it, from the component that owns it:
//
//   _fadeTask = StartTask(FadeInThenWait());  // runs at once up to its first co_await
//   StopTask(_fadeTask);                      // a later stop reaches exactly that task
//   StopAllTasks();                           // every task this component started
//
// A component's tasks also stop when the component is destroyed or its object is deactivated
// (the platform's rule), and StartTask on a component whose object is inactive starts nothing.
// A task that stops itself keeps running until its next co_await, where it ends.
//
// Lifetimes: write tasks as member functions of the owning component (its tasks stop before it
// goes, so `this` is safe) or as functions taking their parameters BY VALUE: a reference
// parameter is kept as a reference across waits and dangles once the caller's value is gone.
// Do not make a lambda with captures a coroutine (`[this]() -> Task {...}()`): the captures live
// in the lambda object, which dies at the end of the statement that started the task.
//
// A Task does nothing until it is started (StartTask / TaskScheduler::Start) or awaited by
// another task. It owns its coroutine frame and destroys it exactly once.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control back to the task that awaited this one, if any, when this one ends.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // The started task at the top of the chain of awaiting tasks this one belongs to; the
        // scheduler drops waits of stopped tasks by this id.
        uint64_t rootId = 0;
        std::coroutine_handle<> continuation;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // A failing step is logged and ends its task; the awaiting task goes on.
        void unhandled_exception() const noexcept;
    };

    // Awaiting a task from another task runs it to its end before the awaiting task goes on.
    struct Awaiter {
        Handle awaited;
        bool await_ready() const noexcept { return !awaited || awaited.done(); }
        std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
        void await_resume() const noexcept {}
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return !_handle || _handle.done(); }

    Awaiter operator co_await() const noexcept { return Awaiter{_handle}; }

private:
    explicit Task(Handle handle) noexcept : _handle(handle) {}
    friend class TaskScheduler;

    Handle _handle;
};

}  // namespace Engine
