#include "engine/core/Wait.h"

#include "engine/core/TaskScheduler.h"

namespace Engine {

void NextFrame::await_suspend(Task::Handle waiting) const { TaskScheduler::WaitNextFrame(waiting); }

void WaitSeconds::await_suspend(Task::Handle waiting) const { TaskScheduler::WaitSeconds(waiting, seconds); }

void WaitEndOfFrame::await_suspend(Task::Handle waiting) const { TaskScheduler::WaitEndOfFrame(waiting); }

void WaitUntil::await_suspend(Task::Handle waiting) { TaskScheduler::WaitCondition(waiting, std::move(condition)); }

void WaitWhile::await_suspend(Task::Handle waiting) {
    TaskScheduler::WaitCondition(waiting, [holds = std::move(condition)] { return !holds(); });
}

}  // namespace Engine
