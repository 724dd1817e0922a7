// The browser's frame loop: the page calls one frame per animation frame and the app never
// holds the main thread between frames (the page would freeze). A page cannot be quit: where
// the app would end, the page starts it afresh on its first scene (every result was stored when
// it happened, so nothing is lost).
#include <emscripten.h>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"

namespace Engine {

namespace {

void BrowserFrame() {
    FrameLoop::RunFrame();
    if (!Application::isQuitRequested()) return;
    Application::ClearQuitRequest();
    Log::Info("The app was asked to quit; the page starts it again");
    emscripten_cancel_main_loop();
    EM_ASM(Module.restartApp());
}

}  // namespace

void Runtime::RunUntilQuit() {
    // Unwinds main's stack without running what follows it: the runtime stays alive.
    emscripten_set_main_loop(BrowserFrame, 0, true);
}

}  // namespace Engine
