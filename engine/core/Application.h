#pragma once
// The running application: quitting, and the frame rate the real clock paces to.
#include <algorithm>

namespace Engine {

class Application {
public:
    // Frames a second the app asks for; 0 or less: as many as the display shows.
    static inline int targetFrameRate = 60;
    // The display's refresh rate, set by the platform when it knows it; 0 when unknown.
    static inline int displayFrameRate = 0;
    static constexpr int UNKNOWN_DISPLAY_FRAME_RATE = 60;

    // The rate the real clock runs at: the one asked for, never above the display's.
    static int frameRate() {
        const int display = displayFrameRate > 0 ? displayFrameRate : UNKNOWN_DISPLAY_FRAME_RATE;
        return targetFrameRate > 0 ? std::min(targetFrameRate, display) : display;
    }

    // Ends FrameLoop::Run after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool isQuitRequested() { return _quitRequested; }
    static void ClearQuitRequest() { _quitRequested = false; }

private:
    static inline bool _quitRequested = false;
};

}  // namespace Engine
