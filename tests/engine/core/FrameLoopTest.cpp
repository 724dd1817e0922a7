#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string> order;

Task NextFrameStep() {
    co_await NextFrame();
    order.push_back("task");
}

Task EndOfFrameStep() {
    co_await WaitEndOfFrame();
    order.push_back("end of frame");
}

class Staged : public Component {
protected:
    void Awake() override {
        StartTask(NextFrameStep());
        Invoke("Call", 0.0f, [] { order.push_back("delayed call"); });
    }
    void Start() override {
        order.push_back("start");
        StartTask(EndOfFrameStep());
    }
    void Update() override { order.push_back("update"); }
};

class FrameLoopTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        FrameLoop::SetStageHandler(FrameStage::Input, nullptr);
        FrameLoop::SetStageHandler(FrameStage::Render, nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(FrameLoopTest, StagesRunInTheirOrder) {
    order.clear();
    FrameLoop::SetStageHandler(FrameStage::Input, [] { order.push_back("input"); });
    FrameLoop::SetStageHandler(FrameStage::Render, [] { order.push_back("render"); });
    GameObject::Create("Staged")->AddComponent<Staged>();
    FrameLoop::StepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"input", "start", "update", "task", "delayed call", "render",
                                               "end of frame"}));
}

TEST_F(FrameLoopTest, DestroyedObjectsAreGoneBeforeRendering) {
    GameObject* object = GameObject::Create("Doomed");
    bool foundWhileRendering = true;
    FrameLoop::SetStageHandler(FrameStage::Render, [&] { foundWhileRendering = GameObject::Find("Doomed") != nullptr; });
    Object::Destroy(object);
    FrameLoop::StepFrames(1);
    EXPECT_FALSE(foundWhileRendering);
}

TEST_F(FrameLoopTest, FixedClockCountsFramesAndTime) {
    FrameLoop::StepFrames(3);
    EXPECT_EQ(Time::frameCount, 3);
    EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 60.0f);
    EXPECT_NEAR(Time::time, 3.0 / 60.0, 1e-12);
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(Time::frameCount, 63);
    Time::timeScale = 0.0f;
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 60.0f);
    LogCapture capture;
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "time scale is 0"));
    EXPECT_EQ(Time::frameCount, 64);
}

TEST_F(FrameLoopTest, RunStopsAfterQuitAndResetStartsAfresh) {
    class Quitter : public Component {
    protected:
        void Update() override {
            if (Time::frameCount == 5) Application::Quit();
        }
    };
    GameObject::Create("Quitter")->AddComponent<Quitter>();
    FrameLoop::Run();
    EXPECT_EQ(Time::frameCount, 5);
    FrameLoop::Reset();
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(GameObject::Find("Quitter"), nullptr);
}

TEST_F(FrameLoopTest, FramesAndResetsFromInsideAFrameAreRefused) {
    class Nested : public Component {
    protected:
        void Update() override {
            FrameLoop::StepFrames(3);
            FrameLoop::Reset();
        }
    };
    GameObject::Create("Nested")->AddComponent<Nested>();
    LogCapture capture;
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Time::frameCount, 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "can't be run from inside a frame"), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "can't be reset from inside a frame"));
    EXPECT_NE(GameObject::Find("Nested"), nullptr);
}

TEST_F(FrameLoopTest, RealClockReportsElapsedTimeWithinBounds) {
    FrameLoop::UseRealClock();
    FrameLoop::StepFrames(3);
    EXPECT_GE(Time::deltaTime, 0.0f);
    EXPECT_LE(Time::deltaTime, static_cast<float>(FrameLoop::MAX_REAL_STEP));
    LogCapture capture;
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "fixed clock"));
}

TEST(ApplicationTest, TheFrameRateIsTheOneAskedForButNeverAboveTheDisplays) {
    struct Case {
        int target, display, expected;
    };
    const Case cases[] = {{60, 0, 60}, {60, 144, 60}, {120, 60, 60}, {30, 60, 30}, {0, 144, 144}, {-1, 0, 60}, {0, 0, 60}};
    for (const Case& c : cases) {
        Application::targetFrameRate = c.target;
        Application::displayFrameRate = c.display;
        EXPECT_EQ(Application::frameRate(), c.expected) << "asked " << c.target << ", display " << c.display;
    }
    Application::targetFrameRate = 60;
    Application::displayFrameRate = 0;
}

TEST_F(FrameLoopTest, StillFramesSendTheLoopIdleUntilAFrameDrawsOrInputArrives) {
    // A fast display, so that the frames before idle pass quickly.
    Application::targetFrameRate = 0;
    Application::displayFrameRate = 1000;
    FrameLoop::UseRealClock();
    // The first three frames draw something, then nothing changes.
    FrameLoop::SetStageHandler(FrameStage::Render, [] {
        if (Time::frameCount <= 3) FrameLoop::NoteFrameChanged();
    });
    std::vector<int> waitedAfter;
    std::vector<double> asked;
    FrameLoop::SetIdleWait([&](double seconds) {
        waitedAfter.push_back(Time::frameCount);
        asked.push_back(seconds);
        if (waitedAfter.size() == 4) Application::Quit();
        // The second wait is ended by input.
        return waitedAfter.size() == 2;
    });
    FrameLoop::Run();
    FrameLoop::SetIdleWait(nullptr);
    Application::targetFrameRate = 60;
    Application::displayFrameRate = 0;

    const int idleFrom = 3 + FrameLoop::STILL_FRAMES;
    ASSERT_EQ(waitedAfter.size(), 4u);
    EXPECT_EQ(waitedAfter[0], idleFrom);
    EXPECT_EQ(waitedAfter[1], idleFrom + 1);
    EXPECT_EQ(waitedAfter[2], idleFrom + 1 + FrameLoop::STILL_FRAMES) << "input brings the full rate back";
    EXPECT_EQ(waitedAfter[3], waitedAfter[2] + 1);
    for (double seconds : asked) EXPECT_LE(seconds, 1.0 / FrameLoop::IDLE_FRAME_RATE + 1e-3);
}

}  // namespace
}  // namespace Engine
