#pragma once
// The frame clock. The frame loop writes these at the start of every frame; everything else only
// reads them. Under the fixed clock (headless runs, tests) every frame lasts exactly 1/60 s.
#include <cstdint>

namespace Engine {

class Time {
public:
    // Seconds since the previous frame, scaled by timeScale.
    static inline float deltaTime = 0.0f;
    // Seconds since the previous frame, ignoring timeScale.
    static inline float unscaledDeltaTime = 0.0f;
    // Seconds of scaled time since the loop started (sum of deltaTime).
    static inline double time = 0.0;
    // Seconds of real time since the loop started (sum of unscaledDeltaTime).
    static inline double unscaledTime = 0.0;
    // Number of the current frame; the first frame run is frame 1.
    static inline int64_t frameCount = 0;
    // Factor from real to game time; 0 pauses tasks' WaitSeconds, tweens and delayed calls.
    static inline float timeScale = 1.0f;
};

}  // namespace Engine
