#pragma once
// The one-threaded frame loop. Every frame, in this order:
//   1. clock: Time::frameCount, deltaTime, time
//   2. input stage (hook)
//   3. start stage: pending scene loads/unloads, then Start of components that have not started
//   4. Update of every enabled component on an active object
//   5. resumed tasks (next frame, seconds, conditions, finished async operations)
//   6. tweens (hook, set by engine/tween)
//   7. delayed calls (Invoke)
//   8. destroyed objects go (OnDisable, OnDestroy)
//   9. render stage (hook)
//  10. end-of-frame waiters (screen captures read the rendered frame here), then objects
//      destroyed by them go
//
// The app runs the real clock (Run until Application::Quit); headless runs and tests use the
// fixed clock of 1/60 s a frame and step it: StepFrames(n), AdvanceSeconds(s).
//
// Run never runs more frames than the display shows (Application::frameRate), sleeping between
// them whether or not the display waits for its refresh. Once STILL_FRAMES frames in a row drew
// nothing new (the render stage calls NoteFrameChanged when it draws), it runs IDLE_FRAME_RATE
// frames a second, waiting in the idle wait (SetIdleWait: input wakes it at once), until a frame
// draws again: a page with nothing moving costs almost nothing. Timers and tweens that start
// while idle start up to 1 / IDLE_FRAME_RATE s late.
#include "engine/core/FrameStage.h"

#include <functional>

namespace Engine {

class FrameLoop {
public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;
    // The real clock never reports a longer frame than this (a stall must not jump tweens).
    static constexpr double MAX_REAL_STEP = 1.0 / 3.0;

    static constexpr int STILL_FRAMES = 30;
    static constexpr int IDLE_FRAME_RATE = 10;

    static void SetStageHandler(FrameStage stage, std::function<void()> handler);
    // Waits up to `seconds` for input; true when input arrived (then the loop runs at full rate).
    // Without one, idle frames sleep.
    static void SetIdleWait(std::function<bool(double seconds)> wait);
    // The frame drew something new (or input arrived): the loop leaves or stays out of idle.
    static void NoteFrameChanged();
    // Called by Reset, after everything else has gone (libraries drop their state here).
    static void AddResetHandler(std::function<void()> handler);

    static void UseFixedClock(double step = FIXED_STEP);
    static void UseRealClock();
    static bool isFixedClock();

    static void RunFrame();
    static void StepFrames(int count);
    // Runs as many frames as the fixed clock needs to advance Time::time by `seconds`.
    static void AdvanceSeconds(double seconds);
    // Runs frames until Application::Quit, paced as above.
    static void Run();

    // Destroys every scene, object, task, delayed call and (through reset handlers) tween, and
    // puts the clock back to fixed at time 0; the scene events lose their listeners. Stage
    // handlers, registered scene layouts and object templates stay.
    static void Reset();
};

}  // namespace Engine
