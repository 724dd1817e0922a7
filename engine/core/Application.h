#pragma once
// The running application: quitting, and the frame rate the real clock paces to.

namespace Engine {

class Application {
public:
    static inline int targetFrameRate = 60;

    // Ends FrameLoop::Run after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool isQuitRequested() { return _quitRequested; }
    static void ClearQuitRequest() { _quitRequested = false; }

private:
    static inline bool _quitRequested = false;
};

}  // namespace Engine
