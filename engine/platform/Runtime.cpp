#include "engine/platform/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "engine/assets/AssetDecoders.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"

namespace Engine {

namespace {

std::unique_ptr<Renderer>& TheRenderer() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

void RegisterDecoders() {
    AssetDecoders::Register(AssetKind::Image, [](std::span<const uint8_t> bytes, std::string_view name) {
        std::optional<Image> image = Image::DecodePng(bytes, name);
        if (!image) return DecodedAsset();
        return DecodedAsset::Of(Texture::FromImage(std::move(*image), std::string(name)));
    });
    AssetDecoders::Register(AssetKind::Clip, [](std::span<const uint8_t> bytes, std::string_view name) {
        return DecodedAsset::Of(AudioClip::Decode(bytes, name));
    });
}

// The refresh rate of the window's display; 0 headless or when the display does not say.
int DisplayFrameRate(SDL_Window* window) {
    if (!window) return 0;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

}  // namespace

bool Runtime::headless() {
    Renderer* renderer = Renderer::instance();
    return !renderer || renderer->headless();
}

bool Runtime::Start(const RuntimeOptions& options) {
    if (_started) return true;
    // Touches arrive as finger events; SDL's copies as mouse events (and back) would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error("SDL could not be started: {0}", SDL_GetError());
        return false;
    }
    RendererOptions screen;
    screen.headless = options.headless;
    screen.fullscreen = options.fullscreen;
    screen.width = options.width;
    screen.height = options.height;
    screen.title = options.title;
    auto& renderer = TheRenderer();
    renderer = std::make_unique<Renderer>();
    if (!renderer->Open(screen)) {
        renderer.reset();
        SDL_Quit();
        return false;
    }
    AudioDevice::Open();
    RegisterDecoders();

    FrameLoop::SetStageHandler(FrameStage::Input, [] {
        Input::Update();
        // F11 switches a desktop window between full screen and a window.
        if (Input::GetKeyUp(KeyCode::F11)) Platform::SetFullscreen(!Platform::isFullscreen());
        UI::EventSystem::Process();
    });
    FrameLoop::SetStageHandler(FrameStage::Render, [] {
        if (UI::UIRenderer::RenderFrame()) FrameLoop::NoteFrameChanged();
    });
    // An idle loop waits for input rather than sleeping, so a touch is answered at once.
    FrameLoop::SetIdleWait([](double seconds) {
        return SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(seconds * 1000.0))) == 1;
    });
    Application::displayFrameRate = DisplayFrameRate(renderer->window());
    // Asked-for headless runs step the fixed clock; a window that fell back to headless keeps
    // real time, as the app would have run.
    if (options.headless) {
        FrameLoop::UseFixedClock();
    } else {
        FrameLoop::UseRealClock();
    }
    Application::ClearQuitRequest();
    _started = true;
    Log::Info("Screen: {0}×{1}{2}, canvas scale {3}", renderer->screenWidth(), renderer->screenHeight(),
              renderer->headless() ? " (headless)" : "", renderer->canvasScale());
    return true;
}

void Runtime::Shutdown() {
    if (!_started) return;
    FrameLoop::Reset();
    FrameLoop::SetStageHandler(FrameStage::Input, nullptr);
    FrameLoop::SetStageHandler(FrameStage::Render, nullptr);
    FrameLoop::SetIdleWait(nullptr);
    Application::displayFrameRate = 0;
    Input::Reset();
    UI::EventSystem::Reset();
    FontCache::Instance().Clear();
    if (TTF_WasInit()) TTF_Quit();
    AudioDevice::Close();
    TheRenderer().reset();
    IMG_Quit();
    SDL_Quit();
    _started = false;
}

}  // namespace Engine
