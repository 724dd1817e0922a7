#pragma once
// What a task awaits between its steps (see Task.h). Each is resumed by the frame loop's task
// stage, so a task never resumes in the same frame it started waiting, except WaitEndOfFrame,
// which resumes after this frame has been rendered, and a WaitUntil whose condition already holds.
#include "engine/core/Task.h"

#include <functional>
#include <utility>

namespace Engine {

// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame at which `seconds` of game time (scaled by Time::timeScale) have
// passed since the wait began; at least the next frame.
struct WaitSeconds {
    double seconds = 0.0;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Resumes after the render stage of the current frame (screen captures read the frame here).
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle waiting) const;
    void await_resume() const noexcept {}
};

// Goes on at once if the condition holds; otherwise resumes in the first later frame where it
// holds. The condition is tested once per frame in the task stage.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Task::Handle waiting);
    void await_resume() const noexcept {}
};

// The opposite of WaitUntil: waits as long as the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return !condition || !condition(); }
    void await_suspend(Task::Handle waiting);
    void await_resume() const noexcept {}
};

}  // namespace Engine
