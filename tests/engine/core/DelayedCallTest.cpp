#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

class Host : public Component {};

class DelayedCallTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<int64_t> calledAt;
    std::function<void()> Record() {
        return [this] { calledAt.push_back(Time::frameCount); };
    }
};

TEST_F(DelayedCallTest, CallsOnceAfterTheDelayOnTheExactFrame) {
    host->Invoke("DelayedGoToMenu", 1.5f, Record());
    EXPECT_TRUE(host->IsInvoking("DelayedGoToMenu"));
    FrameLoop::StepFrames(89);
    EXPECT_TRUE(calledAt.empty());
    FrameLoop::StepFrames(5);
    EXPECT_EQ(calledAt, (std::vector<int64_t>{90}));
    EXPECT_FALSE(host->IsInvoking("DelayedGoToMenu"));
}

TEST_F(DelayedCallTest, ZeroDelayWaitsForTheNextFrame) {
    FrameLoop::StepFrames(1);
    host->Invoke("Now", 0.0f, Record());
    FrameLoop::StepFrames(1);
    EXPECT_EQ(calledAt, (std::vector<int64_t>{2}));
}

TEST_F(DelayedCallTest, CancelReachesThePendingCallOfThatNameOnly) {
    host->Invoke("A", 0.5f, Record());
    host->Invoke("B", 0.5f, Record());
    FrameLoop::StepFrames(10);
    host->CancelInvoke("A");
    EXPECT_FALSE(host->IsInvoking("A"));
    EXPECT_TRUE(host->IsInvoking("B"));
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(calledAt.size(), 1u);
    // A call of the same name made after the cancel is not affected by it.
    host->Invoke("A", 0.1f, Record());
    FrameLoop::AdvanceSeconds(0.1);
    EXPECT_EQ(calledAt.size(), 2u);
}

TEST_F(DelayedCallTest, CancelFromAnEarlierCallOfTheSameFrameWins) {
    host->Invoke("First", 0.5f, [this] { host->CancelInvoke("Second"); });
    host->Invoke("Second", 0.5f, Record());
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_TRUE(calledAt.empty());
}

TEST_F(DelayedCallTest, RepeatingUntilCancelled) {
    host->InvokeRepeating("Tick", 0.5f, 0.25f, Record());
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(calledAt, (std::vector<int64_t>{30, 45, 60}));
    host->CancelInvoke();
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(calledAt.size(), 3u);
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(DelayedCallTest, GoesOnWhileInactiveAndEndsWithTheComponent) {
    host->Invoke("Later", 0.5f, Record());
    host->gameObject()->SetActive(false);
    FrameLoop::AdvanceSeconds(0.5);
    EXPECT_EQ(calledAt.size(), 1u);
    host->Invoke("Again", 0.5f, Record());
    Object::Destroy(host->gameObject());
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(calledAt.size(), 1u);
}

TEST_F(DelayedCallTest, FailingCallIsLoggedByName) {
    host->Invoke("FinishFadeIn", 0.1f, [] { throw std::runtime_error("no splash"); });
    host->Invoke("After", 0.1f, Record());
    LogCapture capture;
    FrameLoop::AdvanceSeconds(0.1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Delayed call \"FinishFadeIn\" failed: no splash"));
    EXPECT_EQ(calledAt.size(), 1u);
}

TEST_F(DelayedCallTest, TimeScaleStretchesTheDelay) {
    Time::timeScale = 0.5f;
    host->Invoke("Slow", 0.5f, Record());
    FrameLoop::StepFrames(59);
    EXPECT_TRUE(calledAt.empty());
    FrameLoop::StepFrames(1);
    EXPECT_EQ(calledAt, (std::vector<int64_t>{60}));
}

}  // namespace
}  // namespace Engine
