#pragma once
// Brings the screen, sound and input up and wires them into the frame loop: the input stage
// reads SDL's events and delivers pointer events, the render stage draws the UI. Headless runs
// draw into a surface with no display and use the fixed clock; a window that cannot be opened
// falls back to headless (on the real clock) with a message. Also registers the picture and sound decoders of the
// asset archives.
#include <string>

namespace Engine {

struct RuntimeOptions {
    bool headless = false;
    bool fullscreen = false;
    int width = 1600;
    int height = 1000;
    std::string title = "kanji-drill";
};

class Runtime {
public:
    // False only when not even the headless screen could be made.
    static bool Start(const RuntimeOptions& options);
    // Runs the frame loop until Application::Quit. In the browser the page's animation frames run
    // it instead, one frame each, and this never returns (the page stays, and so does the app).
    static void RunUntilQuit();
    static void Shutdown();
    static bool isStarted() { return _started; }
    static bool headless();

private:
    static inline bool _started = false;
};

}  // namespace Engine
