#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/CanvasSpace.h"
#include "engine/log/Log.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/Texture.h"

namespace Engine {

Renderer* Renderer::_instance = nullptr;

namespace {

// SDL's blend over an ARGB8888 pixel: colour by the source's alpha, alpha added over.
inline void BlendPixel(Uint32& pixel, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    if (a == 255) {
        pixel = 0xFF000000u | (r << 16) | (g << 8) | b;
        return;
    }
    if (a == 0) return;
    const Uint32 dst = pixel;
    const Uint32 keep = 255 - a;
    // x / 255 for x up to 255², exact to the nearest below: (x + 1 + x / 256) / 256.
    auto div255 = [](Uint32 x) { return (x + 1 + (x >> 8)) >> 8; };
    const Uint32 nr = div255(r * a + ((dst >> 16) & 0xFF) * keep);
    const Uint32 ng = div255(g * a + ((dst >> 8) & 0xFF) * keep);
    const Uint32 nb = div255(b * a + (dst & 0xFF) * keep);
    const Uint32 na = a + div255(((dst >> 24) & 0xFF) * keep);
    pixel = (na << 24) | (nr << 16) | (ng << 8) | nb;
}

// `n` texels of CopyRow (a constant for whole runs, so that the loops are unrolled).
inline void CopyRun(Uint32* __restrict to, const Uint32* __restrict from, int n) {
    auto div255 = [](Uint32 x) { return (x + 1 + (x >> 8)) >> 8; };
    Uint32 all = 0xFF000000u, any = 0;
    for (int i = 0; i < n; ++i) {
        all &= from[i];
        any |= from[i];
    }
    if (all == 0xFF000000u) {
        for (int i = 0; i < n; ++i) to[i] = (from[i] & 0xFF00FF00u) | ((from[i] & 0xFFu) << 16) | ((from[i] >> 16) & 0xFFu);
    } else if ((any & 0xFF000000u) != 0) {
        // At alpha 255 this gives the texel and at 0 the pixel, exactly as BlendPixel.
        for (int i = 0; i < n; ++i) {
            const Uint32 t = from[i], d = to[i];
            const Uint32 a = t >> 24, keep = 255 - a;
            const Uint32 r = div255((t & 0xFF) * a + ((d >> 16) & 0xFF) * keep);
            const Uint32 g = div255(((t >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * keep);
            const Uint32 b = div255(((t >> 16) & 0xFF) * a + (d & 0xFF) * keep);
            const Uint32 na = a + div255((d >> 24) * keep);
            to[i] = (na << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// A row of RGBA8 texels (4-byte aligned, as an Image keeps them) over ARGB8888 pixels, as
// BlendPixel does. Taken a run of texels at a time: opaque runs (most of a panel, a whole screen
// capture) are a plain conversion, see-through runs are left alone, and runs of both are blended
// without a branch; each is done by the compiler several pixels at once.
void CopyRow(Uint32* __restrict out, const uint8_t* rgba, int count) {
    const auto* __restrict in = reinterpret_cast<const Uint32*>(rgba);
    constexpr int RUN = 16;
    int start = 0;
    for (; start + RUN <= count; start += RUN) CopyRun(out + start, in + start, RUN);
    if (start < count) CopyRun(out + start, in + start, count - start);
}

// A row of RGBA8 texels in a tint (colour and alpha multiplied in, as SDL's colour and alpha
// modulation do) blended over ARGB8888 pixels as BlendPixel does, without a branch, so that the
// compiler can do several pixels at once.
void TintRow(Uint32* __restrict out, const uint8_t* __restrict rgba, int count, SDL_Color tint) {
    auto div255 = [](Uint32 x) { return (x + 1 + (x >> 8)) >> 8; };
    const Uint32 tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    for (int i = 0; i < count; ++i) {
        const uint8_t* p = rgba + 4 * i;
        const Uint32 a = div255(p[3] * ta);
        const Uint32 keep = 255 - a;
        const Uint32 d = out[i];
        const Uint32 r = div255(div255(p[0] * tr) * a + ((d >> 16) & 0xFF) * keep);
        const Uint32 g = div255(div255(p[1] * tg) * a + ((d >> 8) & 0xFF) * keep);
        const Uint32 b = div255(div255(p[2] * tb) * a + (d & 0xFF) * keep);
        const Uint32 na = a + div255((d >> 24) * keep);
        out[i] = (na << 24) | (r << 16) | (g << 8) | b;
    }
}

// One see-through colour blended over a row of ARGB8888 pixels, as BlendPixel does.
void BlendSolidRow(Uint32* __restrict out, int count, SDL_Color colour) {
    auto div255 = [](Uint32 x) { return (x + 1 + (x >> 8)) >> 8; };
    const Uint32 a = colour.a, keep = 255 - a;
    const Uint32 r = colour.r * a, g = colour.g * a, b = colour.b * a;
    for (int i = 0; i < count; ++i) {
        const Uint32 d = out[i];
        out[i] = ((a + div255((d >> 24) * keep)) << 24) | (div255(r + ((d >> 16) & 0xFF) * keep) << 16) |
                 (div255(g + ((d >> 8) & 0xFF) * keep) << 8) | div255(b + (d & 0xFF) * keep);
    }
}

SDL_Color ToSdl(const Color& c) {
    return {ColorChannelToByte(c.r), ColorChannelToByte(c.g), ColorChannelToByte(c.b), ColorChannelToByte(c.a)};
}

}  // namespace

RenderQuad RenderQuad::Rotated(const Rect& r, Vector2 pivot, float degrees) {
    RenderQuad quad = FromRect(r);
    if (degrees == 0.0f) return quad;
    const float rad = degrees * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    for (Vector2& p : quad.corners) {
        const float dx = p.x - pivot.x;
        const float dy = p.y - pivot.y;
        p = {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
    }
    return quad;
}

Renderer::~Renderer() {
    Close();
}

bool Renderer::Open(const RendererOptions& options) {
    Close();
    // Smooth scaling on GPUs; the software renderer stays with the nearest pixel, which it can
    // afford (headless frames are drawn at the canvas size, so little is scaled).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, options.headless ? "nearest" : "linear");
    bool ok = false;
    if (!options.headless) {
        ok = OpenWindow(options);
        if (!ok) {
            Log::Warning("No window could be opened ({0}); running headless instead", SDL_GetError());
        }
    }
    if (!ok) ok = OpenHeadless(options);
    if (!ok) return false;
    _instance = this;
    OnResize();
    if (!_headless && !EnsureFrameTarget()) {
        Log::Warning("The window cannot keep its frames for screen captures; running headless instead");
        Close();
        if (!OpenHeadless(options)) return false;
        _instance = this;
        OnResize();
    }
    ApplyTarget();
    return true;
}

namespace {

// Whether an OpenGL renderer's GL is a software rasterizer (its context is current once made).
bool IsSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
        return false;
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != gl.npos || gl.find("softpipe") != gl.npos || gl.find("Software Rasterizer") != gl.npos;
}

}  // namespace

bool Renderer::OpenWindow(const RendererOptions& options) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // These drivers show nothing: the surface of the headless mode serves better.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") {
        SDL_SetError("there is no display (video driver \"%s\")", SDL_GetCurrentVideoDriver());
        return false;
    }
    // Drawn at the screen's own pixels where they are finer than the window's units (a phone's or a
    // tablet's browser, a scaled desktop), so strokes and text stay sharp.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window larger than the screen is shrunk (keeping its shape) to fit the usable area.
    int width = options.width;
    int height = options.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const float fit = std::min({1.0f, 0.9f * usable.w / width, 0.9f * usable.h / height});
        width = static_cast<int>(width * fit);
        height = static_cast<int>(height * fit);
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!_window) return false;
    Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    _renderer = SDL_CreateRenderer(_window, -1, rendererFlags | SDL_RENDERER_ACCELERATED);
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept as it is.
    if (_renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && IsSoftwareGl(_renderer)) {
        // A GL drawn by the CPU (Mesa's llvmpipe where there is no GPU, as under Xvfb) spends about
        // twice the CPU a frame of SDL's own software renderer, on some thirty threads.
        Log::Info("The OpenGL renderer is drawn in software; SDL's software renderer is used instead");
        SDL_DestroyRenderer(_renderer);
        // Nor is the window's surface shown through that GL (SDL's default on X11).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, rendererFlags | SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (!_renderer) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    _headless = false;
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
}

bool Renderer::OpenHeadless(const RendererOptions& options) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) {
        Log::Error("The headless frame ({0}×{1}) could not be made: {2}", options.width,
                   options.height, SDL_GetError());
        return false;
    }
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error("The software renderer could not be started: {0}", SDL_GetError());
        SDL_FreeSurface(_surface);
        _surface = nullptr;
        return false;
    }
    _headless = true;
    _software = true;
    return true;
}

void Renderer::Close() {
    if (_instance == this) {
        // Textures still held elsewhere lose their SDL texture before the renderer frees it.
        for (Texture* texture : _textures) texture->ForgetSdl();
        _textures.clear();
    }
    _frameTarget.reset();
    _targets.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _window = nullptr;
    _surface = nullptr;
    if (_instance == this) _instance = nullptr;
}

bool Renderer::OutputSize(int& width, int& height) const {
#if SDL_VERSION_ATLEAST(2, 26, 0)
    if (_window) {
        SDL_GetWindowSizeInPixels(_window, &width, &height);
        return width > 0 && height > 0;
    }
#endif
    // While a target is set SDL answers with the target's size, and the frame target (the old
    // size) is always set: asked that way, a resized window kept its old frame, stretched.
    SDL_Texture* target = SDL_GetRenderTarget(_renderer);
    if (target) SDL_SetRenderTarget(_renderer, nullptr);
    const bool ok = SDL_GetRendererOutputSize(_renderer, &width, &height) == 0;
    if (target) SDL_SetRenderTarget(_renderer, target);
    return ok;
}

void Renderer::OnResize() {
    if (!_renderer) return;
    Invalidate();
    OutputSize(_screenWidth, _screenHeight);
    UpdateCanvasPlacement();
    if (!_headless && _frameTarget &&
        (_frameTarget->width() != _screenWidth || _frameTarget->height() != _screenHeight)) {
        EnsureFrameTarget();
    }
    ApplyTarget();
}

void Renderer::FollowOutputSize() {
    if (!_renderer || _headless) return;
    int width = 0;
    int height = 0;
    if (!OutputSize(width, height)) return;
    // A size that changed with no event (a switch to full screen at the start, a canvas resized
    // by its page) is placed anew before anything is drawn at the old size.
    if (width != _screenWidth || height != _screenHeight) OnResize();
}

void Renderer::UpdateCanvasPlacement() {
    _canvasScale = std::min(_screenWidth / CANVAS_WIDTH, _screenHeight / CANVAS_HEIGHT);
    _canvasOffsetX = (_screenWidth - CANVAS_WIDTH * _canvasScale) * 0.5f;
    _canvasOffsetY = (_screenHeight - CANVAS_HEIGHT * _canvasScale) * 0.5f;
    // Everything that converts between screen and canvas reads the shared placement.
    CanvasSpace::Main().scaleFactor = _canvasScale;
    CanvasSpace::Main().offset = {_canvasOffsetX, _canvasOffsetY};
}

bool Renderer::EnsureFrameTarget() {
    _targets.clear();
    _frameTarget.reset();
    _frameTarget = Texture::CreateTarget(_screenWidth, _screenHeight, "frame");
    return _frameTarget != nullptr;
}

bool Renderer::SetFullscreen(bool fullscreen) {
    if (!_window) return false;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Full screen could not be switched: {0}", SDL_GetError());
        return false;
    }
    OnResize();
    return true;
}

Vector2 Renderer::CanvasToScreen(Vector2 canvas) const {
    return {_canvasOffsetX + canvas.x * _canvasScale, _canvasOffsetY + canvas.y * _canvasScale};
}

Vector2 Renderer::ScreenToCanvas(Vector2 screen) const {
    return {(screen.x - _canvasOffsetX) / _canvasScale, (screen.y - _canvasOffsetY) / _canvasScale};
}

void Renderer::ApplyTarget() {
    if (!_renderer) return;
    Texture* target = !_targets.empty() ? _targets.back() : _frameTarget.get();
    SDL_SetRenderTarget(_renderer, target ? target->sdl() : nullptr);
    if (!_targets.empty()) {
        _clipEmpty = false;
        _scale = 1.0f;
        _offsetX = 0.0f;
        _offsetY = 0.0f;
        _pixelHeight = static_cast<float>(target->height());
    } else {
        _scale = _canvasScale;
        _offsetX = _canvasOffsetX;
        _offsetY = _canvasOffsetY;
        _pixelHeight = static_cast<float>(_screenHeight);
        // Back on the frame from a target: its clip (and the redrawn area) hold again.
        if (_frameClip) SetClipRect(_clipRect);
    }
}

bool Renderer::PushTarget(Texture* target) {
    if (_digest) {
        _callDigest = {};
        Dig(8);
        Dig(target ? target->stamp() : 0);
        EndStateCall();
        // What is drawn into a target is not on the screen where it is drawn.
        ++_digestDepth;
        return target && target->isTarget();
    }
    if (!_renderer || !target || !target->isTarget() || !target->sdl()) {
        Log::Warning("Cannot draw into \"{0}\": it is not a render target",
                     target ? target->name() : std::string("nothing"));
        return false;
    }
    _targets.push_back(target);
    ApplyTarget();
    // What is drawn now changes the target's pixels.
    target->Restamp();
    return true;
}

void Renderer::PopTarget() {
    if (_digest) {
        _callDigest = {};
        Dig(9);
        EndStateCall();
        _digestDepth = std::max(0, _digestDepth - 1);
        return;
    }
    if (!_targets.empty()) _targets.pop_back();
    ApplyTarget();
}

void Renderer::BeginDigest() {
    // Outside the digest: a new size makes a new frame target, which is drawn into at once.
    FollowOutputSize();
    _digest.emplace();
    _calls.clear();
    _digestDepth = 0;
}

void Renderer::Invalidate() {
    static std::atomic<uint64_t> next{1};
    _epoch = next.fetch_add(1, std::memory_order_relaxed);
}

uint64_t Renderer::EndDigest() {
    const uint64_t digest = _digest ? _digest->value() : 0;
    _digest.reset();
    _changed = ChangedArea();
    return digest;
}

std::optional<SDL_Rect> Renderer::ChangedArea() const {
    // Only a frame of the same calls, in the same order, after one drawn by BeginChangedFrame.
    if (!_drawnCallsValid || _drawnCalls.size() != _calls.size()) return std::nullopt;
    SDL_Rect changed{0, 0, 0, 0};
    for (size_t i = 0; i < _calls.size(); ++i) {
        const DigestCall& now = _calls[i];
        const DigestCall& before = _drawnCalls[i];
        if (now.hash == before.hash) continue;
        // A changed clip, target or frame: what it touches is not known here.
        if (!now.onScreen || !before.onScreen) return std::nullopt;
        for (const SDL_Rect& area : {now.area, before.area}) {
            if (SDL_RectEmpty(&changed)) {
                changed = area;
            } else {
                SDL_UnionRect(&changed, &area, &changed);
            }
        }
    }
    const SDL_Rect screen{0, 0, _screenWidth, _screenHeight};
    if (!SDL_IntersectRect(&changed, &screen, &changed)) return SDL_Rect{0, 0, 0, 0};
    return changed;
}

void Renderer::BeginChangedFrame(Color clear) {
    std::optional<SDL_Rect> area = std::exchange(_changed, std::nullopt);
    // A change over most of the screen costs about what the whole frame does.
    const bool partial = area && area->w > 0 && area->h > 0 && !_digest && !_headless && _renderer &&
                         static_cast<double>(area->w) * area->h < PARTIAL_SHARE * _screenWidth * _screenHeight;
    if (!partial) {
        BeginFrame(clear);
    } else {
        BeginFrameIn(clear, *area);
    }
    _drawnCalls = _calls;
    _drawnCallsValid = true;
}

void Renderer::DigestDraw(int call, const Texture* texture, Color color, UvRect uv) {
    _callDigest = {};
    Dig(call);
    Dig(texture ? texture->stamp() : 0);
    // A picture on a screen left standing is in use, though the frame is not drawn again.
    if (texture) texture->_used = true;
    Dig(color);
    Dig(uv);
}

void Renderer::EndCall(std::span<const Vector2> points, float reach) {
    DigestCall call;
    call.hash = _callDigest.value();
    call.onScreen = _digestDepth == 0 && !points.empty();
    if (call.onScreen) {
        float x0 = ToPixelX(points[0].x), x1 = x0, y0 = ToPixelY(points[0].y), y1 = y0;
        for (Vector2 p : points) {
            x0 = std::min(x0, ToPixelX(p.x));
            x1 = std::max(x1, ToPixelX(p.x));
            y0 = std::min(y0, ToPixelY(p.y));
            y1 = std::max(y1, ToPixelY(p.y));
        }
        // Smoothing and antialiased edges reach a pixel or two past the geometry.
        const float pad = reach * _scale + CHANGE_PAD;
        call.area = {static_cast<int>(std::floor(x0 - pad)), static_cast<int>(std::floor(y0 - pad)),
                     static_cast<int>(std::ceil(x1 - x0 + 2 * pad)) + 1, static_cast<int>(std::ceil(y1 - y0 + 2 * pad)) + 1};
    }
    _calls.push_back(call);
}

void Renderer::EndStateCall() {
    _calls.push_back({_callDigest.value(), {}, false});
}

void Renderer::BeginFrame(Color clear) {
    if (_digest) {
        _callDigest = {};
        Dig(_epoch);
        Dig(std::array<int, 2>{_screenWidth, _screenHeight});
        Dig(clear);
        EndStateCall();
        return;
    }
    FollowOutputSize();
    // A frame begun here may draw anything: the next changed frame is drawn whole.
    _drawnCallsValid = false;
    BeginFrameIn(clear, std::nullopt);
}

void Renderer::BeginFrameIn(Color clear, std::optional<SDL_Rect> area) {
    if (!_renderer) return;
    ++_framesBegun;
    _drawCalls = 0;
    _targets.clear();
    _frameClip = area;
    _redrawn = area;
    ApplyTarget();
    SetClipRect(std::nullopt);
    _clipPolygon.clear();
    const SDL_Color c = ToSdl(clear);
    const bool letterboxed = _canvasOffsetX >= 0.5f || _canvasOffsetY >= 0.5f;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    // The clear stays inside the redrawn area (SDL's clip holds fills; a clear it does not).
    auto fill = [this, area] {
        if (area) {
            SDL_RenderFillRect(_renderer, &*area);
        } else {
            SDL_RenderClear(_renderer);
        }
    };
    if (letterboxed) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        fill();
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect canvas{_canvasOffsetX, _screenHeight - _canvasOffsetY - CANVAS_HEIGHT * _canvasScale,
                               CANVAS_WIDTH * _canvasScale, CANVAS_HEIGHT * _canvasScale};
        SDL_RenderFillRectF(_renderer, &canvas);
    } else {
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        fill();
    }
}

void Renderer::Present() {
    if (!_renderer) return;
    _targets.clear();
    if (_frameTarget && _frameTarget->sdl()) {
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_RenderSetClipRect(_renderer, nullptr);
        // The software renderer's window keeps its pixels: only the redrawn area is copied. A GPU's
        // back buffer is not kept between frames, so it gets the whole frame.
        const SDL_Rect* part = _software && _frameClip ? &*_frameClip : nullptr;
        SDL_RenderCopy(_renderer, _frameTarget->sdl(), part, part);
    }
    SDL_RenderPresent(_renderer);
    _frameClip.reset();
    ApplyTarget();
}

std::optional<Image> Renderer::ReadFrame() const {
    if (!_renderer) {
        Log::Warning("The screen cannot be read: no renderer is open");
        return std::nullopt;
    }
    if (_frameTarget) return _frameTarget->ReadPixels();
    Image image(_screenWidth, _screenHeight);
    if (_surface && _surface->format->format == SDL_PIXELFORMAT_ARGB8888 && _surface->w == _screenWidth &&
        _surface->h == _screenHeight) {
        // Headless: the frame's pixels converted here, several times faster than SDL's generic
        // conversion (a page flip reads a whole frame).
        SDL_RenderFlush(_renderer);
        for (int y = 0; y < _screenHeight; ++y) {
            const auto* __restrict in = reinterpret_cast<const Uint32*>(
                static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch);
            // Swapping red and blue turns ARGB8888 words into RGBA8 bytes (little-endian). The
            // screen is opaque: SDL's blending leaves 254 in the alpha of some pixels, which
            // would make a capture see-through where text was drawn.
            auto* __restrict out = reinterpret_cast<Uint32*>(image.data() + static_cast<size_t>(y) * image.pitch());
            for (int x = 0; x < _screenWidth; ++x) {
                out[x] = 0xFF000000u | (in[x] & 0x0000FF00u) | ((in[x] & 0xFFu) << 16) | ((in[x] >> 16) & 0xFFu);
            }
        }
        return image;
    }
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                             static_cast<int>(image.pitch())) != 0) {
        Log::Warning("The screen could not be read: {0}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

void Renderer::DrawRect(const Texture* texture, const Rect& rect, Color color, UvRect uv) {
    if (_digest) {
        DigestDraw(1, texture, color, uv);
        Dig(rect);
        const std::array<Vector2, 2> corners{Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y + rect.height}};
        EndCall(corners);
        return;
    }
    if (!_renderer || color.a <= 0.0f || _clipEmpty) return;
    if (!_clipPolygon.empty()) {
        DrawQuadClipped(texture, RenderQuad::FromRect(rect), color, uv, {});
        return;
    }
    // Upright rectangles take SDL's blit path, which is much faster in the software renderer.
    const SDL_FRect dst{ToPixelX(rect.x), ToPixelY(rect.y + rect.height), rect.width * _scale,
                        rect.height * _scale};
    const SDL_Color c = ToSdl(color);
    ++_drawCalls;
    const std::array<Vector2, 4> outline{{{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}}};
    if (!texture) {
        if (c.a == 255 && FillSurface(dst, c)) return;
        // See-through fills blended row by row here, faster than SDL's.
        if (FillPolygonSurface(nullptr, RenderQuad::FromRect(rect), color, uv, outline)) return;
        SDL_SetRenderDrawBlendMode(_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    SDL_Rect src{static_cast<int>(std::lround(uv.u0 * texture->width())),
                 static_cast<int>(std::lround(uv.v0 * texture->height())),
                 static_cast<int>(std::lround((uv.u1 - uv.u0) * texture->width())),
                 static_cast<int>(std::lround((uv.v1 - uv.v0) * texture->height()))};
    if (src.w <= 0 || src.h <= 0) return;
    // The SDL copy is made only for what SDL draws: where the frame is drawn from the pictures'
    // pixels, most pictures never need one.
    SDL_Texture* drawn = nullptr;
    bool opaque = false;
    SDL_Color tint = c;
    SDL_FRect to = dst;
    if (_software) {
        // Whole pixels, as FillSurface rounds them; nothing to do when none of them is shown.
        const int x0 = static_cast<int>(std::lround(dst.x)), x1 = static_cast<int>(std::lround(dst.x + dst.w));
        const int y0 = static_cast<int>(std::lround(dst.y)), y1 = static_cast<int>(std::lround(dst.y + dst.h));
        if (!Visible({x0, y0, x1 - x0, y1 - y0})) return;
        // Scaling and tinting take SDL's slow general blitters every frame; a picture drawn at one
        // size in one colour again and again is prepared so once, and then only blended.
        const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
        const bool resized = x1 - x0 != src.w || y1 - y0 != src.h;
        // At one texel per pixel in a see-through tint a picture is nearly always fading: its tint
        // is another next frame, and a copy prepared for it would serve a frame or two (a whole
        // screen's worth made each time an eased fade holds its alpha for two frames).
        const bool fading = !resized && c.a != 255 && DrawsRows();
        if (resized || (tinted && !fading)) {
            const Texture::Region region{src.x, src.y, src.w, src.h, x1 - x0, y1 - y0, {c.r, c.g, c.b, c.a}};
            if (const Texture::Prepared* prepared = texture->PreparedFor(region)) {
                if (prepared->pixels && BlitRows(*prepared->pixels, {0, 0, x1 - x0, y1 - y0}, x0, y0, {255, 255, 255, 255}))
                    return;
                if (prepared->texture) {
                    drawn = prepared->texture;
                    opaque = prepared->opaque;
                    tint = {255, 255, 255, 255};
                    src = {0, 0, x1 - x0, y1 - y0};
                    to = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
                }
            }
        }
        // At one texel per pixel, plain or in a tint not prepared (yet): SDL's blitter tests every
        // texel, takes its slow general path for a tint, and copies opaque pictures with stores that
        // bypass the cache, so that what is drawn over them reads them back from memory.
        if (!drawn && !resized && texture->pixels() && BlitRows(*texture->pixels(), src, x0, y0, c)) return;
    }
    if (!drawn) {
        if (!(drawn = texture->sdl())) return;
        opaque = texture->isOpaque();
    }
    SDL_SetTextureColorMod(drawn, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(drawn, tint.a);
    // An opaque picture at full alpha is copied, not blended: a full-screen background costs a
    // fraction in the software renderer.
    SDL_SetTextureBlendMode(drawn, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(_renderer, drawn, &src, &to);
}

bool Renderer::Visible(const SDL_Rect& pixels) const {
    if (pixels.w <= 0 || pixels.h <= 0) return false;
    SDL_Rect bounds{0, 0, 0, 0};
    if (!_targets.empty()) {
        bounds.w = _targets.back()->width();
        bounds.h = _targets.back()->height();
    } else {
        bounds.w = _screenWidth;
        bounds.h = _screenHeight;
    }
    if (_clipPixels && !SDL_IntersectRect(&bounds, &*_clipPixels, &bounds)) return false;
    return SDL_HasIntersection(&pixels, &bounds);
}

bool Renderer::DrawsRows() const { return _surface && _surface->format->format == SDL_PIXELFORMAT_ARGB8888; }

bool Renderer::BlitRows(const Image& texels, const SDL_Rect& src, int x, int y, SDL_Color tint) {
    if (!DrawsRows() || !_targets.empty()) return false;
    SDL_Rect r{x, y, src.w, src.h};
    SDL_Rect bounds{0, 0, _surface->w, _surface->h};
    if (_clipPixels && !SDL_IntersectRect(&bounds, &*_clipPixels, &bounds)) return true;
    if (!SDL_IntersectRect(&r, &bounds, &r)) return true;
    const int u = src.x + (r.x - x), v = src.y + (r.y - y);
    if (u < 0 || v < 0 || u + r.w > texels.width() || v + r.h > texels.height()) return false;
    SDL_RenderFlush(_renderer);  // what was queued before lands first
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int row = 0; row < r.h; ++row) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(_surface->pixels) +
                                              static_cast<size_t>(r.y + row) * _surface->pitch) + r.x;
        const uint8_t* in = texels.data() + static_cast<size_t>(v + row) * texels.pitch() + static_cast<size_t>(u) * 4;
        if (plain) {
            CopyRow(out, in, r.w);
        } else {
            TintRow(out, in, r.w, tint);
        }
    }
    return true;
}

bool Renderer::FillSurface(const SDL_FRect& rect, SDL_Color color) {
    if (!_surface || !_targets.empty()) return false;
    // The same pixels SDL would fill: edges rounded to the nearest pixel.
    SDL_Rect r{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
               static_cast<int>(std::lround(rect.x + rect.w)) - static_cast<int>(std::lround(rect.x)),
               static_cast<int>(std::lround(rect.y + rect.h)) - static_cast<int>(std::lround(rect.y))};
    SDL_Rect bounds{0, 0, _surface->w, _surface->h};
    if (_clipPixels && !SDL_IntersectRect(&bounds, &*_clipPixels, &bounds)) return true;
    if (!SDL_IntersectRect(&r, &bounds, &r)) return true;
    SDL_RenderFlush(_renderer);  // what was queued before lands first
    const Uint32 pixel = SDL_MapRGBA(_surface->format, color.r, color.g, color.b, color.a);
    auto* row = static_cast<uint8_t*>(_surface->pixels) + static_cast<size_t>(r.y) * _surface->pitch;
    for (int y = 0; y < r.h; ++y, row += _surface->pitch) {
        std::fill_n(reinterpret_cast<Uint32*>(row) + r.x, r.w, pixel);
    }
    return true;
}

bool Renderer::FillPolygonSurface(const Texture* texture, const RenderQuad& quad, Color color, UvRect uv,
                                  std::span<const Vector2> polygon) {
    const Image* texels = texture ? texture->pixels() : nullptr;
    if (!_surface || !_targets.empty() || (texture && (!texels || texels->empty()))) return false;
    if (_surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    SDL_RenderFlush(_renderer);  // what was queued before lands first
    ++_drawCalls;
    auto toPixel = [this](Vector2 p) { return Vector2{ToPixelX(p.x), ToPixelY(p.y)}; };
    // The quad in pixels: origin at its top-left corner, e1 along its top edge (u), e2 down its
    // left edge (v); a pixel centre p maps to (s, t) with p = origin + s·e1 + t·e2.
    const Vector2 origin = toPixel(quad.corners[1]);
    const Vector2 e1 = toPixel(quad.corners[2]) - origin;
    const Vector2 e2 = toPixel(quad.corners[0]) - origin;
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::abs(det) < 1e-6f) return true;
    const float dsdx = e2.y / det, dsdy = -e2.x / det;
    const float dtdx = -e1.y / det, dtdy = e1.x / det;

    int x0 = 0, y0 = 0, x1 = _surface->w, y1 = _surface->h;
    if (_clipPixels) {
        x0 = std::max(x0, _clipPixels->x);
        y0 = std::max(y0, _clipPixels->y);
        x1 = std::min(x1, _clipPixels->x + _clipPixels->w);
        y1 = std::min(y1, _clipPixels->y + _clipPixels->h);
    }
    std::vector<Vector2> outline;
    outline.reserve(polygon.size());
    float top = 1e30f, bottom = -1e30f;
    for (const Vector2& p : polygon) {
        outline.push_back(toPixel(p));
        top = std::min(top, outline.back().y);
        bottom = std::max(bottom, outline.back().y);
    }
    const SDL_Color tint = ToSdl(color);
    const int tw = texels ? texels->width() : 0;
    const int th = texels ? texels->height() : 0;
    const float su = (uv.u1 - uv.u0) * tw, sv = (uv.v1 - uv.v0) * th;
    const float ou = uv.u0 * tw, ov = uv.v0 * th;
    const Uint32 solid = (static_cast<Uint32>(tint.a) << 24) | (static_cast<Uint32>(tint.r) << 16) |
                         (static_cast<Uint32>(tint.g) << 8) | tint.b;
    const bool plainTexels = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    // Within a twentieth of a pixel over the whole quad: a picture turned back upright under a
    // turned parent keeps a rounding error in its corners.
    constexpr float SKEW = 0.05f;
    const bool upright = std::abs(e1.y) < SKEW && std::abs(e2.x) < SKEW && std::abs(e1.x - su) < SKEW;
    for (int y = std::max(y0, static_cast<int>(std::ceil(top - 0.5f))); y < y1 && y + 0.5f <= bottom; ++y) {
        const float yc = y + 0.5f;
        // Where the row's centre line crosses the convex outline.
        float left = 1e30f, right = -1e30f;
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2 a = outline[i];
            const Vector2 b = outline[(i + 1) % outline.size()];
            if ((a.y <= yc) == (b.y <= yc)) continue;
            const float x = a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int from = std::max(x0, static_cast<int>(std::ceil(left - 0.5f)));
        const int to = std::min(x1, static_cast<int>(std::ceil(right - 0.5f)));
        if (from >= to) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch);
        if (!texels) {
            if (tint.a == 255) {
                std::fill(row + from, row + to, solid);
            } else {
                BlendSolidRow(row + from, to - from, tint);
            }
            continue;
        }
        const Vector2 d{from + 0.5f - origin.x, yc - origin.y};
        float s = d.x * dsdx + d.y * dsdy;
        float t = d.x * dtdx + d.y * dtdy;
        if (texels && upright) {
            // An upright picture at one texel per pixel (a screen capture shown where it was
            // taken, a picture fading): one texel row, read in step.
            const int ty = std::clamp(static_cast<int>(ov + t * sv), 0, th - 1);
            const int tx = static_cast<int>(ou + s * su);
            const int first = std::max(from, from - tx);
            const int last = std::min(to, from + (tw - tx));
            if (first >= last) continue;
            const uint8_t* texelRow = texels->data() + (static_cast<size_t>(ty) * tw + (tx + first - from)) * 4;
            if (plainTexels) {
                CopyRow(row + first, texelRow, last - first);
            } else {
                TintRow(row + first, texelRow, last - first, tint);
            }
            continue;
        }
        for (int x = from; x < to; ++x, s += dsdx, t += dtdx) {
            Uint32 r = tint.r, g = tint.g, b = tint.b, a = tint.a;
            if (texels) {
                const int tx = std::clamp(static_cast<int>(ou + s * su), 0, tw - 1);
                const int ty = std::clamp(static_cast<int>(ov + t * sv), 0, th - 1);
                const uint8_t* texel = texels->data() + (static_cast<size_t>(ty) * tw + tx) * 4;
                if (plainTexels) {
                    r = texel[0], g = texel[1], b = texel[2], a = texel[3];
                } else {
                    r = r * texel[0] / 255, g = g * texel[1] / 255, b = b * texel[2] / 255, a = a * texel[3] / 255;
                }
            }
            BlendPixel(row[x], r, g, b, a);
        }
    }
    return true;
}

void Renderer::DrawQuad(const Texture* texture, const RenderQuad& quad, Color color, UvRect uv) {
    if (_digest) {
        DigestDraw(2, texture, color, uv);
        Dig(quad);
        EndCall(quad.corners);
        return;
    }
    if (quad.IsUprightRect()) {
        const Vector2& bl = quad.corners[0];
        const Vector2& tr = quad.corners[2];
        DrawRect(texture, {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y}, color, uv);
        return;
    }
    DrawQuadClipped(texture, quad, color, uv, {});
}

void Renderer::DrawQuadClipped(const Texture* texture, const RenderQuad& quad, Color color,
                               UvRect uv, std::span<const Vector2> clipPolygon) {
    if (_digest) {
        DigestDraw(3, texture, color, uv);
        Dig(quad);
        Dig(clipPolygon);
        EndCall(quad.corners);
        return;
    }
    if (color.a <= 0.0f || _clipEmpty) return;
    // Anticlockwise from the bottom-left; v runs downwards in the texture.
    std::vector<RenderVertex> polygon{
        {quad.corners[0], color, uv.u0, uv.v1},
        {quad.corners[3], color, uv.u1, uv.v1},
        {quad.corners[2], color, uv.u1, uv.v0},
        {quad.corners[1], color, uv.u0, uv.v0},
    };
    if (!clipPolygon.empty()) polygon = ClipConvex(std::move(polygon), clipPolygon);
    if (polygon.size() < 3) return;
    if (_surface && _targets.empty()) {
        std::vector<Vector2> outline;
        outline.reserve(polygon.size());
        for (const RenderVertex& v : polygon) outline.push_back(v.position);
        if (!_clipPolygon.empty()) outline = ClipConvex(std::move(outline), _clipPolygon);
        if (outline.size() < 3) return;
        if (FillPolygonSurface(texture, quad, color, uv, outline)) return;
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    DrawGeometry(texture, polygon, indices);
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                            std::span<const int> indices) {
    if (_digest) {
        DigestDraw(4, texture, {}, {});
        Dig(vertices);
        Dig(indices);
        std::vector<Vector2> points;
        points.reserve(vertices.size());
        for (const RenderVertex& v : vertices) points.push_back(v.position);
        EndCall(points);
        return;
    }
    if (!_renderer || vertices.empty() || _clipEmpty) return;
    if (texture && !texture->sdl()) return;
    const size_t count = indices.empty() ? vertices.size() : indices.size();
    for (int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            Log::Warning("Geometry with an index ({0}) beyond its {1} vertices is not drawn", index, vertices.size());
            return;
        }
    }
    if (_clipPolygon.empty()) {
        SubmitGeometry(texture, vertices, indices);
        return;
    }
    // Under a mask every triangle is cut to the mask's polygon.
    std::vector<RenderVertex> clipped;
    std::vector<int> clippedIndices;
    auto at = [&](size_t i) { return vertices[indices.empty() ? i : static_cast<size_t>(indices[i])]; };
    for (size_t t = 0; t + 2 < count; t += 3) {
        std::vector<RenderVertex> piece = ClipConvex(std::vector<RenderVertex>{at(t), at(t + 1), at(t + 2)}, _clipPolygon);
        const int base = static_cast<int>(clipped.size());
        for (size_t k = 1; k + 1 < piece.size(); ++k) {
            clippedIndices.insert(clippedIndices.end(), {base, base + static_cast<int>(k), base + static_cast<int>(k + 1)});
        }
        clipped.insert(clipped.end(), piece.begin(), piece.end());
    }
    if (!clipped.empty()) SubmitGeometry(texture, clipped, clippedIndices);
}

void Renderer::SubmitGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                              std::span<const int> indices) {
    std::vector<SDL_Vertex> sdlVertices;
    sdlVertices.reserve(vertices.size());
    for (const RenderVertex& v : vertices) {
        sdlVertices.push_back({{ToPixelX(v.position.x), ToPixelY(v.position.y)}, ToSdl(v.color), {v.u, v.v}});
    }
    if (texture) {
        SDL_SetTextureColorMod(texture->sdl(), 255, 255, 255);
        SDL_SetTextureAlphaMod(texture->sdl(), 255);
        SDL_SetTextureBlendMode(texture->sdl(), SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    ++_drawCalls;
    SDL_RenderGeometry(_renderer, texture ? texture->sdl() : nullptr, sdlVertices.data(),
                       static_cast<int>(sdlVertices.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void Renderer::SetClipPolygon(std::span<const Vector2> polygon) {
    if (_digest) {
        _callDigest = {};
        Dig(7);
        Dig(polygon);
        EndStateCall();
        return;
    }
    _clipPolygon.assign(polygon.begin(), polygon.end());
}

void Renderer::DrawPolyline(std::span<const Vector2> input, float width, Color color) {
    if (_digest) {
        DigestDraw(5, nullptr, color, {});
        Dig(width);
        Dig(input);
        EndCall(input, width);
        return;
    }
    if (width <= 0.0f || color.a <= 0.0f || _clipEmpty) return;
    // A finger resting in place repeats its point; repeated points have no direction.
    std::vector<Vector2> points;
    for (const Vector2& p : input) {
        if (points.empty() || Vector2::Distance(points.back(), p) > 1e-3f) points.push_back(p);
    }
    if (points.size() < 2) return;
    const float half = width * 0.5f;
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;
    auto normalOf = [](Vector2 a, Vector2 b) {
        const float dx = b.x - a.x;
        const float dy = b.y - a.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        return len > 1e-6f ? Vector2{-dy / len, dx / len} : Vector2{0, 0};
    };
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 prev = normalOf(points[i > 0 ? i - 1 : i], points[i > 0 ? i : i + 1]);
        const Vector2 next =
            normalOf(points[i + 1 < points.size() ? i : i - 1], points[i + 1 < points.size() ? i + 1 : i]);
        Vector2 n{prev.x + next.x, prev.y + next.y};
        const float len = std::sqrt(n.x * n.x + n.y * n.y);
        // Joins bisect the turn; very sharp turns are capped so the strip does not spike.
        const float dot = prev.x * next.x + prev.y * next.y;
        const float miter = half / std::max(0.5f, std::sqrt((1.0f + dot) * 0.5f));
        n = len > 1e-6f ? Vector2{n.x / len * miter, n.y / len * miter} : Vector2{prev.x * half, prev.y * half};
        vertices.push_back({{points[i].x + n.x, points[i].y + n.y}, color});
        vertices.push_back({{points[i].x - n.x, points[i].y - n.y}, color});
        if (i > 0) {
            const int b = static_cast<int>(2 * i);
            indices.insert(indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    // Round ends, as a finger leaves them.
    for (const Vector2& end : {points.front(), points.back()}) {
        constexpr int SEGMENTS = 12;
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back({end, color});
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float a = 2.0f * static_cast<float>(M_PI) * s / SEGMENTS;
            vertices.push_back({{end.x + std::cos(a) * half, end.y + std::sin(a) * half}, color});
            if (s > 0) indices.insert(indices.end(), {centre, centre + s, centre + s + 1});
        }
    }
    DrawGeometry(nullptr, vertices, indices);
}

void Renderer::SetClipRect(std::optional<Rect> rect) {
    if (_digest) {
        _callDigest = {};
        Dig(6);
        Dig(rect.has_value());
        if (rect) Dig(*rect);
        EndStateCall();
        return;
    }
    if (!_renderer) return;
    _clipRect = rect;
    // On the frame itself a partly redrawn frame stays inside its area.
    const std::optional<SDL_Rect> frame = _targets.empty() ? _frameClip : std::nullopt;
    std::optional<SDL_Rect> clip = frame;
    if (rect) {
        SDL_Rect own{static_cast<int>(std::floor(ToPixelX(rect->x))), static_cast<int>(std::floor(ToPixelY(rect->y + rect->height))),
                     static_cast<int>(std::ceil(rect->width * _scale)), static_cast<int>(std::ceil(rect->height * _scale))};
        if (frame && !SDL_IntersectRect(&own, &*frame, &own)) own = {frame->x, frame->y, 0, 0};
        clip = own;
    }
    _clipPixels = clip;
    // SDL may take a clip of no size for none at all: nothing is drawn then, by this renderer.
    _clipEmpty = clip && (clip->w <= 0 || clip->h <= 0);
    SDL_RenderSetClipRect(_renderer, clip ? &*clip : nullptr);
}

}  // namespace Engine
