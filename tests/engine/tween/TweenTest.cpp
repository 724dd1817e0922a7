#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
protected:
    float value = 0.0f;
    std::vector<std::string> events;

    Tween ValueTo(float to, float duration) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
};

TEST_F(TweenTest, StartsTheFrameAfterItWasMadeAndEndsExactly) {
    ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([this] { events.push_back("done"); });
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
    FrameLoop::StepFrames(30);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    FrameLoop::StepFrames(29);
    EXPECT_TRUE(events.empty());
    FrameLoop::StepFrames(1);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, WholeNumbersTween) {
    int count = 0;
    Tween::To([&] { return count; }, [&](int c) { count = c; }, 10, 1.0f).SetEase(Ease::Linear);
    FrameLoop::StepFrames(30);
    EXPECT_EQ(count, 5);
}

TEST_F(TweenTest, EaseShapesTheValue) {
    ValueTo(1.0f, 1.0f).SetEase(Ease::OutCubic);
    FrameLoop::StepFrames(30);
    EXPECT_NEAR(value, 0.875f, 1e-4f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStarts) {
    ValueTo(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([this] { events.push_back("start"); });
    value = 4.0f;  // changed during the delay
    FrameLoop::StepFrames(29);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(value, 4.0f);
    FrameLoop::StepFrames(1 + 30);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    float yoyo = 0.0f;
    ValueTo(1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Tween::To<float>([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo);
    FrameLoop::StepFrames(45);  // 0.75 s: second loop, halfway
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);  // on the way back
    FrameLoop::StepFrames(15);  // 1.0 s
    EXPECT_EQ(value, 1.0f);
    EXPECT_NEAR(yoyo, 0.0f, 1e-4f);
    FrameLoop::StepFrames(15);
    EXPECT_NEAR(yoyo, 0.5f, 1e-4f);  // third loop forwards again
    FrameLoop::StepFrames(15);
    EXPECT_EQ(yoyo, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    Tween tween = ValueTo(1.0f, 0.25f).SetLoops(-1);
    FrameLoop::AdvanceSeconds(10.0);
    EXPECT_TRUE(tween.IsActive());
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, UpdateCallbackEveryStep) {
    int updates = 0;
    ValueTo(1.0f, 0.1f).OnUpdate([&] { ++updates; });
    FrameLoop::StepFrames(20);
    EXPECT_EQ(updates, 6);
}

TEST_F(TweenTest, RectTransformHelpers) {
    GameObject* object = GameObject::Create("View");
    RectTransform& rect = object->transform();
    rect.anchoredPosition = {0, 0};
    Tweens::Move(rect, {100, -50}, 0.5f).SetEase(Ease::Linear);
    Tweens::Scale(rect, 2.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Size(rect, {300, 300}, 0.5f).SetEase(Ease::Linear);
    Tweens::Rotate(rect, 90.0f, 0.5f).SetEase(Ease::Linear);
    FrameLoop::StepFrames(15);
    EXPECT_NEAR(rect.anchoredPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, -25.0f, 1e-3f);
    EXPECT_NEAR(rect.localScale.x, 1.5f, 1e-4f);
    EXPECT_NEAR(rect.sizeDelta.y, 200.0f, 1e-3f);
    EXPECT_NEAR(rect.localRotation, 45.0f, 1e-3f);
    FrameLoop::StepFrames(15);
    EXPECT_EQ(rect.anchoredPosition, (Vector2{100, -50}));
    EXPECT_EQ(rect.localScale, (Vector2{2, 2}));

    Tweens::MoveWorldY(rect, 100.0f, 0.5f);
    Tweens::MoveX(rect, 0.0f, 0.5f);
    FrameLoop::StepFrames(30);
    EXPECT_NEAR(rect.position().y, 100.0f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.x, 0.0f, 1e-3f);
}

TEST_F(TweenTest, RelativeMoveIsAnOffsetFromTheStart) {
    RectTransform& rect = GameObject::Create("View")->transform();
    rect.anchoredPosition = {0, 300};
    Tweens::MoveY(rect, -2000.0f, 0.5f).SetRelative();
    FrameLoop::StepFrames(30);
    EXPECT_NEAR(rect.anchoredPosition.y, -1700.0f, 1e-3f);
}

TEST_F(TweenTest, GenericFadeColourAndFill) {
    Color colour{1, 0, 0, 0};
    float fill = 0.0f;
    Tweens::FadeColor([&] { return colour; }, [&](Color c) { colour = c; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::Fill([&] { return fill; }, [&](float f) { fill = f; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    FrameLoop::StepFrames(15);
    colour.g = 1.0f;  // someone else changes another channel meanwhile
    FrameLoop::StepFrames(15);
    EXPECT_EQ(colour, (Color{1, 1, 0, 1}));
    EXPECT_EQ(fill, 1.0f);

    Tweens::ColorTo([&] { return colour; }, [&](Color c) { colour = c; }, Color::Black(), 1.0f).SetEase(Ease::Linear);
    FrameLoop::StepFrames(30);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 1.0f, 1e-4f);

    float alpha = 1.0f;
    Tweens::Fade([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.25f);
    FrameLoop::StepFrames(15);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(TweenTest, KillByTargetOrObjectWithOrWithoutCompleting) {
    GameObject* object = GameObject::Create("View");
    RectTransform& rect = object->transform();
    Tweens::Move(rect, {100, 0}, 1.0f).OnComplete([this] { events.push_back("move done"); });
    Tweens::Scale(rect, 3.0f, 1.0f).OnComplete([this] { events.push_back("scale done"); });
    ValueTo(1.0f, 1.0f).SetTarget(&value).OnKill([this] { events.push_back("value killed"); });
    FrameLoop::StepFrames(10);
    EXPECT_TRUE(Tweens::IsTweening(&rect));
    EXPECT_EQ(Tweens::Kill(&value), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"value killed"}));
    EXPECT_EQ(Tweens::Kill(object, true), 2);  // by the linked object; jumps to the end
    EXPECT_EQ(rect.anchoredPosition, (Vector2{100, 0}));
    EXPECT_EQ(rect.localScale, (Vector2{3, 3}));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(Tweens::IsTweening(&rect));
    EXPECT_EQ(Tweens::Kill(&rect), 0);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsObject) {
    GameObject* object = GameObject::Create("View");
    Tweens::Move(object->transform(), {100, 0}, 1.0f).OnComplete([this] { events.push_back("done"); });
    FrameLoop::StepFrames(5);
    Object::Destroy(object);
    FrameLoop::StepFrames(120);  // would write into a freed transform if still running
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenInASequenceDiesSilentlyWithItsObject) {
    GameObject* object = GameObject::Create("View");
    Sequence sequence = Sequence::Create();
    sequence.Append(Tweens::Move(object->transform(), {100, 0}, 1.0f))
        .Append(ValueTo(1.0f, 0.5f).SetEase(Ease::Linear))
        .OnComplete([this] { events.push_back("done"); });
    FrameLoop::StepFrames(5);
    Object::Destroy(object);
    FrameLoop::StepFrames(120);  // would write into a freed transform if the sequence still moved it
    EXPECT_EQ(value, 1.0f);      // the rest of the sequence plays on
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, PauseHoldsTheTween) {
    Tween tween = ValueTo(1.0f, 0.5f).SetEase(Ease::Linear);
    FrameLoop::StepFrames(15);
    tween.Pause();
    FrameLoop::StepFrames(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    FrameLoop::StepFrames(15);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, EmptyHandleDoesNothing) {
    Tween empty;
    empty.SetEase(Ease::InBack).SetDelay(1).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalCallbackInsert) {
    float other = 0.0f;
    float inserted = 0.0f;
    Sequence sequence = Sequence::Create();
    sequence.Append(ValueTo(1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 2.0f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([this] { events.push_back("callback at " + std::to_string(Time::frameCount)); })
        .Append(ValueTo(0.0f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tween::To<float>([&] { return inserted; }, [&](float v) { inserted = v; }, 1.0f, 0.5f)
                           .SetEase(Ease::Linear))
        .OnComplete([this] { events.push_back("sequence done at " + std::to_string(Time::frameCount)); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);  // only the sequence plays on its own

    FrameLoop::StepFrames(15);  // 0.25 s
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(other, 2.0f);
    EXPECT_NEAR(inserted, 0.0f, 1e-4f);
    FrameLoop::StepFrames(30);  // 0.75 s: the interval has passed
    EXPECT_EQ(value, 1.0f);
    EXPECT_NEAR(inserted, 1.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"callback at 45"}));
    FrameLoop::StepFrames(15);  // 1.0 s: the second value tween halfway back
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    FrameLoop::StepFrames(15);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(events.back(), "sequence done at 75");
}

TEST_F(TweenTest, SequenceRefusesStartedTweensAndLateChanges) {
    Tween started = ValueTo(1.0f, 1.0f);
    FrameLoop::StepFrames(1);
    LogCapture capture;
    Sequence sequence = Sequence::Create();
    sequence.Append(started);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "has not started"));
    EXPECT_TRUE(started.IsActive());  // still plays on its own
    sequence.AppendInterval(0.5f);
    FrameLoop::StepFrames(1);
    sequence.AppendInterval(0.5f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "once it has started"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.5f);
}

TEST_F(TweenTest, LoopingSequenceReplaysItsCallbacks) {
    int calls = 0;
    Sequence::Create().AppendInterval(0.25f).AppendCallback([&] { ++calls; }).SetLoops(3);
    FrameLoop::AdvanceSeconds(1.0);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, FailingCallbackEndsOnlyItsTween) {
    float other = 0.0f;
    ValueTo(1.0f, 0.5f).OnUpdate([] { throw std::runtime_error("no view"); });
    Tween::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f);
    LogCapture capture;
    FrameLoop::StepFrames(30);
    EXPECT_EQ(capture.Count(LogLevel::Error, "A tween's callback failed: no view"), 1u);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

Task MarksNextFrame(std::vector<std::string>* events) {
    co_await NextFrame();
    events->push_back("task");
}

TEST_F(TweenTest, TweensRunAfterTasksAndBeforeDelayedCalls) {
    class Host : public Component {};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    host->StartTask(MarksNextFrame(&events));
    host->Invoke("Call", 0.0f, [this] { events.push_back("delayed call"); });
    ValueTo(1.0f, 1.0f).OnStart([this] { events.push_back("tween"); });
    FrameLoop::StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"task", "tween", "delayed call"}));
}

TEST_F(TweenTest, KillingAndMakingTweensFromCallbacks) {
    Tween second;
    ValueTo(1.0f, 0.25f).OnComplete([&] { second = ValueTo(5.0f, 0.25f).SetEase(Ease::Linear); });
    FrameLoop::StepFrames(15);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(second.IsActive());
    FrameLoop::StepFrames(15);
    EXPECT_EQ(value, 5.0f);
}

}  // namespace
}  // namespace Engine
