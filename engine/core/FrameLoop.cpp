#include "engine/core/FrameLoop.h"

#include "engine/core/Application.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <chrono>
#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    std::function<void()> input;
    std::function<void()> tweens;
    std::function<void()> render;
    std::vector<std::function<void()>> resetHandlers;
    bool fixed = true;
    double fixedStep = FrameLoop::FIXED_STEP;
    std::optional<Clock::time_point> lastFrame;
    bool inFrame = false;
    std::function<bool(double)> idleWait;
    // Frames in a row that drew nothing new.
    int stillFrames = 0;
};

State& state() {
    static State instance;
    return instance;
}

void RunStage(const std::function<void()>& stage) {
    if (stage) stage();
}

double NextStep() {
    State& s = state();
    if (s.fixed) return s.fixedStep;
    Clock::time_point now = Clock::now();
    double step = s.lastFrame ? std::chrono::duration<double>(now - *s.lastFrame).count() : FrameLoop::FIXED_STEP;
    s.lastFrame = now;
    return std::min(step, FrameLoop::MAX_REAL_STEP);
}

}  // namespace

void FrameLoop::SetStageHandler(FrameStage stage, std::function<void()> handler) {
    State& s = state();
    switch (stage) {
        case FrameStage::Input: s.input = std::move(handler); break;
        case FrameStage::Tweens: s.tweens = std::move(handler); break;
        case FrameStage::Render: s.render = std::move(handler); break;
    }
}

void FrameLoop::SetIdleWait(std::function<bool(double)> wait) { state().idleWait = std::move(wait); }

void FrameLoop::NoteFrameChanged() { state().stillFrames = 0; }

void FrameLoop::AddResetHandler(std::function<void()> handler) { state().resetHandlers.push_back(std::move(handler)); }

void FrameLoop::UseFixedClock(double step) {
    state().fixed = true;
    state().fixedStep = step > 0.0 ? step : FIXED_STEP;
}

void FrameLoop::UseRealClock() {
    state().fixed = false;
    state().lastFrame.reset();
}

bool FrameLoop::isFixedClock() { return state().fixed; }

void FrameLoop::RunFrame() {
    State& s = state();
    if (s.inFrame) {
        Log::Error("A frame can't be run from inside a frame; the request is ignored.");
        return;
    }
    s.inFrame = true;
    double step = NextStep();
    Time::unscaledDeltaTime = static_cast<float>(step);
    Time::deltaTime = static_cast<float>(step * Time::timeScale);
    Time::unscaledTime += step;
    Time::time += step * Time::timeScale;
    ++Time::frameCount;

    RunStage(s.input);
    SceneManager::RunPendingOperations();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    TaskScheduler::ResumeWaiting();
    RunStage(s.tweens);
    DelayedCalls::RunDue();
    Lifecycle::FlushDestroyed();
    RunStage(s.render);
    TaskScheduler::ResumeEndOfFrame();
    Lifecycle::FlushDestroyed();
    s.inFrame = false;
}

void FrameLoop::StepFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void FrameLoop::AdvanceSeconds(double seconds) {
    State& s = state();
    if (!s.fixed) {
        Log::Error("AdvanceSeconds needs the fixed clock; no frame was run.");
        return;
    }
    double scaled = s.fixedStep * Time::timeScale;
    if (scaled <= 0.0) {
        Log::Error("AdvanceSeconds can't advance time while the time scale is 0; no frame was run.");
        return;
    }
    // The tolerance keeps 1.0 s at 1/60 s a frame at 60 frames, not 61.
    StepFrames(static_cast<int>(std::ceil(seconds / scaled - 1e-6)));
}

void FrameLoop::Run() {
    State& s = state();
    Clock::time_point next = Clock::now();
    while (!Application::isQuitRequested()) {
        ++s.stillFrames;
        RunFrame();
        if (s.fixed) continue;
        const bool idle = s.stillFrames >= STILL_FRAMES;
        const int rate = idle ? std::min(IDLE_FRAME_RATE, Application::frameRate()) : Application::frameRate();
        // The next frame is due one period after the last was due; a late frame does not make
        // the ones after it come faster.
        next = std::max(next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)),
                        Clock::now());
        if (idle && s.idleWait && s.idleWait(std::chrono::duration<double>(next - Clock::now()).count())) {
            s.stillFrames = 0;
            next = Clock::now();
            continue;
        }
        std::this_thread::sleep_until(next);
    }
}

void FrameLoop::Reset() {
    State& s = state();
    if (s.inFrame) {
        Log::Error("The frame loop can't be reset from inside a frame; the request is ignored.");
        return;
    }
    // Twice: OnDestroy handlers of the first pass may start tasks, calls or tweens.
    for (int pass = 0; pass < 2; ++pass) {
        TaskScheduler::StopEverything();
        DelayedCalls::Clear();
        for (auto& handler : s.resetHandlers) handler();
        SceneManager::UnloadEverything();
        Lifecycle::ClearPending();
    }
    s.fixed = true;
    s.fixedStep = FIXED_STEP;
    s.lastFrame.reset();
    s.stillFrames = 0;
    Time::deltaTime = 0.0f;
    Time::unscaledDeltaTime = 0.0f;
    Time::time = 0.0;
    Time::unscaledTime = 0.0;
    Time::frameCount = 0;
    Time::timeScale = 1.0f;
    Application::ClearQuitRequest();
}

}  // namespace Engine
