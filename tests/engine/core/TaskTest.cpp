#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

// Shared between a test and its coroutines, which take it by pointer.
struct Trace {
    std::vector<std::string> steps;
    std::vector<int64_t> frames;
    int framesDestroyed = 0;

    void Mark(const std::string& step) {
        steps.push_back(step);
        frames.push_back(Time::frameCount);
    }
};

// Counts how often a coroutine frame's locals are destroyed.
struct FrameGuard {
    Trace* trace;
    ~FrameGuard() { ++trace->framesDestroyed; }
};

class Host : public Component {};

class TaskTest : public Testing::EngineTest {
protected:
    Host* NewHost(const std::string& name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
    Trace trace;
};

Task StepsOverFrames(Trace* trace) {
    FrameGuard guard{trace};
    trace->Mark("begin");
    co_await NextFrame();
    trace->Mark("next");
    co_await WaitSeconds(1.0);
    trace->Mark("second");
    co_await WaitSeconds(0.1f);
    trace->Mark("tenth");
}

TEST_F(TaskTest, RunsAtOnceThenResumesOnExactFrames) {
    Host* host = NewHost();
    FrameLoop::StepFrames(1);  // frame 1
    TaskHandle handle = host->StartTask(StepsOverFrames(&trace));
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(host->IsTaskRunning(handle));
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trace.frames.back(), 2);
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(trace.steps.back(), "second");
    EXPECT_EQ(trace.frames.back(), 62);
    FrameLoop::StepFrames(5);
    EXPECT_EQ(trace.steps.back(), "second");
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trace.steps.back(), "tenth");  // 0.1f s is 6 frames, not 7
    EXPECT_FALSE(host->IsTaskRunning(handle));
    EXPECT_EQ(trace.framesDestroyed, 1);
}

Task WaitsForFlag(Trace* trace, const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    trace->Mark("flag");
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceOrInTheFirstFrameItHolds) {
    bool flag = true;
    Host* host = NewHost();
    host->StartTask(WaitsForFlag(&trace, &flag));
    EXPECT_EQ(trace.steps.size(), 1u);
    flag = false;
    host->StartTask(WaitsForFlag(&trace, &flag));
    FrameLoop::StepFrames(3);
    EXPECT_EQ(trace.steps.size(), 1u);
    flag = true;
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trace.steps.size(), 2u);
    EXPECT_EQ(trace.frames.back(), 4);
}

Task Child(Trace* trace, int waits) {
    FrameGuard guard{trace};
    trace->Mark("child begin");
    for (int i = 0; i < waits; ++i) co_await NextFrame();
    trace->Mark("child end");
}

Task Parent(Trace* trace, int childWaits) {
    FrameGuard guard{trace};
    trace->Mark("parent begin");
    co_await Child(trace, childWaits);
    trace->Mark("parent after child");
    co_await NextFrame();
    trace->Mark("parent end");
}

TEST_F(TaskTest, AwaitingAnotherTaskRunsItToItsEnd) {
    Host* host = NewHost();
    host->StartTask(Parent(&trace, 2));
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent begin", "child begin"}));
    FrameLoop::StepFrames(2);
    EXPECT_EQ(trace.steps.back(), "parent after child");
    EXPECT_EQ(trace.frames.back(), 2);
    EXPECT_EQ(trace.framesDestroyed, 1);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trace.steps.back(), "parent end");
    EXPECT_EQ(trace.framesDestroyed, 2);
}

TEST_F(TaskTest, ChildWithoutWaitsFinishesInline) {
    Host* host = NewHost();
    host->StartTask(Parent(&trace, 0));
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));
}

TEST_F(TaskTest, StoppingDestroysTheWholeChainOnceAndNeverResumes) {
    Host* host = NewHost();
    TaskHandle handle = host->StartTask(Parent(&trace, 5));
    FrameLoop::StepFrames(1);
    EXPECT_TRUE(host->StopTask(handle));
    EXPECT_EQ(trace.framesDestroyed, 2);  // parent and child
    EXPECT_FALSE(host->StopTask(handle));
    FrameLoop::StepFrames(10);
    EXPECT_EQ(trace.steps.back(), "child begin");
    EXPECT_EQ(trace.framesDestroyed, 2);
}

TEST_F(TaskTest, LaterStopReachesOnlyThatTask) {
    Host* host = NewHost();
    Trace other;
    TaskHandle first = host->StartTask(StepsOverFrames(&trace));
    host->StartTask(StepsOverFrames(&other));
    host->StopTask(first);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trace.steps.size(), 1u);
    EXPECT_EQ(other.steps.size(), 2u);
    host->StopAllTasks();
    EXPECT_EQ(TaskScheduler::RunningCount(host), 0u);
    EXPECT_EQ(other.framesDestroyed, 1);
}

TEST_F(TaskTest, DestroyingOrDeactivatingTheOwnerStopsItsTasks) {
    Host* destroyed = NewHost("Destroyed");
    Host* hidden = NewHost("Hidden");
    Trace hiddenTrace;
    destroyed->StartTask(StepsOverFrames(&trace));
    hidden->StartTask(StepsOverFrames(&hiddenTrace));
    Object::Destroy(destroyed->gameObject());
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(hiddenTrace.framesDestroyed, 1);
    // The destroy waits for the end of the frame: the task's step of this frame still runs.
    FrameLoop::StepFrames(3);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"begin", "next"}));
    EXPECT_EQ(trace.framesDestroyed, 1);
    EXPECT_EQ(hiddenTrace.steps.size(), 1u);
    EXPECT_EQ(TaskScheduler::RunningCount(), 0u);
}

TEST_F(TaskTest, StartOnAnInactiveObjectStartsNothing) {
    Host* host = NewHost("Sleeper");
    host->gameObject()->SetActive(false);
    LogCapture capture;
    TaskHandle handle = host->StartTask(StepsOverFrames(&trace));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(trace.steps.empty());
    EXPECT_EQ(trace.framesDestroyed, 0);  // never started: its locals never existed
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Sleeper\" is inactive"));
}

struct SelfStop {
    Host* host;
    TaskHandle handle;
};

Task StopsItself(Trace* trace, SelfStop* self) {
    FrameGuard guard{trace};
    co_await NextFrame();
    self->host->StopTask(self->handle);
    trace->Mark("after stop");
    co_await NextFrame();
    trace->Mark("never");
}

TEST_F(TaskTest, TaskThatStopsItselfEndsAtItsNextWait) {
    SelfStop self{NewHost(), {}};
    self.handle = self.host->StartTask(StopsItself(&trace, &self));
    FrameLoop::StepFrames(3);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(trace.framesDestroyed, 1);
    EXPECT_FALSE(self.host->IsTaskRunning(self.handle));
}

Task StopsAnother(Trace* trace, Host* host, const TaskHandle* victim) {
    co_await NextFrame();
    host->StopTask(*victim);
    trace->Mark("stopped");
}

TEST_F(TaskTest, TaskStoppedByAnotherInTheSameFrameDoesNotResume) {
    Host* host = NewHost();
    Trace victimTrace;
    TaskHandle victim;
    host->StartTask(StopsAnother(&trace, host, &victim));
    victim = host->StartTask(StepsOverFrames(&victimTrace));
    FrameLoop::StepFrames(2);
    EXPECT_EQ(trace.steps.size(), 1u);
    EXPECT_EQ(victimTrace.steps, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(victimTrace.framesDestroyed, 1);
}

Task Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Task CallsThrower(Trace* trace) {
    co_await Throws();
    trace->Mark("went on");
}

TEST_F(TaskTest, FailingStepIsLoggedAndTheAwaitingTaskGoesOn) {
    LogCapture capture;
    NewHost()->StartTask(CallsThrower(&trace));
    FrameLoop::StepFrames(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken step"));
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"went on"}));
}

Task AwaitsText(Trace* trace, AsyncOperation<std::string> operation) {
    std::string text = co_await operation;
    trace->Mark("got " + text);
}

TEST_F(TaskTest, AwaitsAnOperationCompletedOnAnotherThread) {
    AsyncOperation<std::string> operation;
    NewHost()->StartTask(AwaitsText(&trace, operation));
    FrameLoop::StepFrames(2);
    EXPECT_TRUE(trace.steps.empty());
    std::thread worker([operation] {
        operation.SetProgress(0.5f);
        operation.Complete(std::string("table"));
    });
    worker.join();
    EXPECT_TRUE(operation.isDone());
    EXPECT_FLOAT_EQ(operation.progress(), 1.0f);
    EXPECT_FALSE(operation.Complete(std::string("again")));  // the first result stays
    FrameLoop::StepFrames(1);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"got table"}));
}

TEST_F(TaskTest, AwaitingAFinishedOperationGoesOnAtOnce) {
    AsyncOperation<std::string> operation;
    operation.Complete(std::string("ready"));
    NewHost()->StartTask(AwaitsText(&trace, operation));
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"got ready"}));
}

Task WaitsEndOfFrame(Trace* trace) {
    co_await WaitEndOfFrame();
    trace->Mark("end of frame");
}

TEST_F(TaskTest, EndOfFrameResumesAfterRendering) {
    FrameLoop::SetStageHandler(FrameStage::Render, [this] { trace.Mark("render"); });
    class Starter : public Component {
    public:
        Trace* trace = nullptr;

    protected:
        void Update() override {
            if (Time::frameCount == 1) StartTask(WaitsEndOfFrame(trace));
        }
    };
    GameObject::Create("Starter")->AddComponent<Starter>()->trace = &trace;
    FrameLoop::StepFrames(1);
    FrameLoop::SetStageHandler(FrameStage::Render, nullptr);
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"render", "end of frame"}));
    EXPECT_EQ(trace.frames, (std::vector<int64_t>{1, 1}));
}

TEST_F(TaskTest, TasksWithoutOwnerRunUntilReset) {
    TaskHandle handle = TaskScheduler::Start(StepsOverFrames(&trace));
    FrameLoop::StepFrames(1);
    EXPECT_TRUE(TaskScheduler::IsRunning(handle));
    FrameLoop::Reset();
    EXPECT_FALSE(TaskScheduler::IsRunning(handle));
    EXPECT_EQ(trace.framesDestroyed, 1);
}

}  // namespace
}  // namespace Engine
