#pragma once
// Runs the started tasks: keeps every started task's coroutine frame, resumes waiting tasks in
// the frame loop's task and end-of-frame stages, and stops tasks by handle or by owner.
// Components use StartTask/StopTask (Component.h); code without a component (scene loading,
// services) starts tasks here with no owner. Main thread only.
#include "engine/core/Task.h"
#include "engine/core/TaskHandle.h"

#include <cstddef>
#include <functional>

namespace Engine {

class Component;

class TaskScheduler {
public:
    // Runs the task at once up to its first wait and returns its handle (already not running
    // when the task ended without waiting). An empty task gives an invalid handle.
    static TaskHandle Start(Task task, Component* owner = nullptr);
    // Stops the task: its frame is destroyed and it never resumes. False when it was not running.
    static bool Stop(TaskHandle handle);
    // Stops every task the owner started.
    static void StopAll(const Component* owner);
    static bool IsRunning(TaskHandle handle);
    static size_t RunningCount();
    static size_t RunningCount(const Component* owner);

    // Frame stages, called by the frame loop.
    static void ResumeWaiting();
    static void ResumeEndOfFrame();
    // Stops every task (the frame loop's reset).
    static void StopEverything();

    // Used by the awaitables of Wait.h and AsyncOperation.h.
    static void WaitNextFrame(Task::Handle waiting);
    static void WaitSeconds(Task::Handle waiting, double seconds);
    static void WaitEndOfFrame(Task::Handle waiting);
    static void WaitCondition(Task::Handle waiting, std::function<bool()> condition);
};

}  // namespace Engine
