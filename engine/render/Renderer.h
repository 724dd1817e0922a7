#pragma once
// The one renderer of the app, over SDL_Renderer. In a window it draws with the GPU where
// available (vsync on); headless it draws with SDL's software renderer into a surface, so frames
// and screen captures work with no display.
//
// The UI is laid out on a reference canvas of 1600 × 1000 units that is scaled to fit the output
// and centred (letterboxed); canvasScale() is that scale factor (output pixels per canvas unit).
// Screen points are output pixels with the origin at the bottom-left, y up. The placement is
// published in CanvasSpace::Main(). The placement is
// published in CanvasSpace::main.
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/CanvasSpace.h"
#include "engine/render/Color32.h"
#include "engine/render/FrameDigest.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class Texture;

struct RendererOptions {
    bool headless = false;
    // Window size (or the headless surface size) in pixels.
    int width = 1600;
    int height = 1000;
    std::string title = "kanji-drill";
    bool fullscreen = false;
    bool vsync = true;
};

class Renderer {
public:
    static constexpr float CANVAS_WIDTH = CanvasSpace::REFERENCE_WIDTH;
    static constexpr float CANVAS_HEIGHT = CanvasSpace::REFERENCE_HEIGHT;
    // Pixels around a changed call's geometry that its smoothed edges may reach.
    static constexpr float CHANGE_PAD = 2.0f;
    // Past this share of the output changed, the whole frame is drawn.
    static constexpr double PARTIAL_SHARE = 0.6;

    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer that is open (the last one opened), or nullptr.
    static Renderer* instance() { return _instance; }

    // Opens a window (or the headless surface). A window that cannot be made falls back to
    // headless with a logged warning; false only when not even that works.
    bool Open(const RendererOptions& options);
    void Close();
    bool isOpen() const { return _renderer != nullptr; }
    bool headless() const { return _headless; }
    SDL_Renderer* sdl() const { return _renderer; }
    SDL_Window* window() const { return _window; }

    // Output size in pixels, canvas placement within it.
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    float canvasScale() const { return _canvasScale; }
    // Canvas units ↔ screen points (both bottom-left origin).
    Vector2 CanvasToScreen(Vector2 canvas) const;
    Vector2 ScreenToCanvas(Vector2 screen) const;
    // Re-reads the output size after the window changed (each frame also checks it: the canvas
    // is letterboxed into whatever size the output has).
    void OnResize();
    bool SetFullscreen(bool fullscreen);

    // Frame: clear, draw, then Present. Between Present and the next BeginFrame ReadFrame gives
    // the frame just drawn.
    void BeginFrame(Color clear = Color::Black());
    void Present();
    // The pixels of the last frame drawn to the screen, screenWidth × screenHeight.
    std::optional<Image> ReadFrame() const;
    int drawCalls() const { return _drawCalls; }

    // Drawing. A null texture draws a filled quad in `color`.
    void DrawQuad(const Texture* texture, const RenderQuad& quad, Color color, UvRect uv = {});
    void DrawRect(const Texture* texture, const Rect& rect, Color color, UvRect uv = {});
    // A quad cut by a convex polygon (corners anticlockwise), for masks such as the turning
    // page's fold.
    void DrawQuadClipped(const Texture* texture, const RenderQuad& quad, Color color, UvRect uv,
                         std::span<const Vector2> clipPolygon);
    // Triangles, three indices each (or consecutive vertices when indices is empty).
    void DrawGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                      std::span<const int> indices = {});
    // A strip of triangles along a polyline `width` units wide (ink trails, lines).
    void DrawPolyline(std::span<const Vector2> points, float width, Color color);
    // Axis-aligned clip rectangle in the current space; nullopt switches clipping off.
    void SetClipRect(std::optional<Rect> rect);
    // A convex polygon (corners anticlockwise) that cuts everything drawn until it is cleared
    // with an empty one: rotated masks, such as the turning page's fold. Works with the rectangle.
    void SetClipPolygon(std::span<const Vector2> polygon);

    // Draw into a render target until PopTarget; coordinates are then the target's pixels.
    bool PushTarget(Texture* target);
    void PopTarget();

    // Between BeginDigest and EndDigest the frame's calls (BeginFrame, draws, clips, targets) are
    // reduced to a FrameDigest instead of drawn. Equal digests draw equal frames; the digest also
    // changes after the output was resized or Invalidate was called.
    void BeginDigest();
    uint64_t EndDigest();
    // After EndDigest: begins the frame digested, redrawing only the area its changed calls cover
    // (their places in this frame and in the last one drawn this way), or all of it when that
    // cannot be told (other calls, a changed clip or target, a frame begun elsewhere) or most of
    // the screen changed. Headless frames are always drawn whole.
    void BeginChangedFrame(Color clear = Color::Black());
    // The part of the output the last frame begun redrew (pixels, top-left origin); nullopt: all.
    std::optional<SDL_Rect> redrawnArea() const { return _redrawn; }
    // The window's pixels may have been lost (uncovered, restored): the next digest differs from
    // every digest before it, of this renderer or any other.
    void Invalidate();
    // Frames begun (BeginFrame outside a digest) since the renderer was made.
    uint64_t framesBegun() const { return _framesBegun; }

private:
    friend class Texture;
    bool OpenWindow(const RendererOptions& options);
    bool OpenHeadless(const RendererOptions& options);
    void UpdateCanvasPlacement();
    // OnResize when the output's size is not the one placed for (checked as each frame begins).
    void FollowOutputSize();
    // The window's (or surface's) size in pixels, whatever target is set.
    bool OutputSize(int& width, int& height) const;
    void BeginFrameIn(Color clear, std::optional<SDL_Rect> area);
    // One digested call: its own digest and, for a draw on the screen, the pixels it may touch.
    struct DigestCall {
        uint64_t hash = 0;
        SDL_Rect area{0, 0, 0, 0};
        bool onScreen = false;
    };
    template <class T>
    void Dig(const T& value) {
        _digest->Add(value);
        _callDigest.Add(value);
    }
    // Ends the draw call digested since DigestDraw: its area is the bounds of `points` (current
    // space) widened by `reach` units.
    void EndCall(std::span<const Vector2> points, float reach = 0.0f);
    // Ends a clip, target or frame call.
    void EndStateCall();
    std::optional<SDL_Rect> ChangedArea() const;
    // The digest of a draw call: which call, its picture's stamp, its colour and its part of the picture.
    void DigestDraw(int call, const Texture* texture, Color color, UvRect uv);
    bool EnsureFrameTarget();
    void ApplyTarget();
    void SubmitGeometry(const Texture* texture, std::span<const RenderVertex> vertices, std::span<const int> indices);
    // Headless, straight into the frame's surface: SDL's own fill uses non-temporal stores that
    // make many small rectangles many times slower.
    bool FillSurface(const SDL_FRect& rect, SDL_Color color);
    // Headless, straight into the frame's surface: a parallelogram cut to a convex polygon
    // (canvas units, anticlockwise), filled row by row with nearest texels of the picture's CPU
    // pixels (or the colour alone). SDL's triangle rasterizer takes several times as long for
    // the large rotated and masked quads of the page flip. False when it cannot serve (a render
    // target is bound, or the picture has no CPU pixels).
    bool FillPolygonSurface(const Texture* texture, const RenderQuad& quad, Color color, UvRect uv,
                            std::span<const Vector2> polygon);
    // Headless, straight into the frame's surface: texels `src` of a picture (top-left origin) at
    // one texel per pixel with the top-left at pixel (x, y), in a tint, cut by the clip. False when
    // it cannot serve (a render target is bound, or `src` is not within the picture).
    bool BlitRows(const Image& texels, const SDL_Rect& src, int x, int y, SDL_Color tint);
    // Whether the frame is drawn into a surface that BlitRows and FillPolygonSurface can draw on.
    bool DrawsRows() const;
    // Whether any of these pixels (top-left origin) of the current target is inside it and the clip.
    bool Visible(const SDL_Rect& pixels) const;
    // Current space → SDL pixel coordinates (top-left origin).
    float ToPixelX(float x) const { return _offsetX + x * _scale; }
    float ToPixelY(float y) const { return _pixelHeight - (_offsetY + y * _scale); }

    static Renderer* _instance;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    // In a window, frames are drawn into this target so that they can still be read after
    // they were presented.
    std::shared_ptr<Texture> _frameTarget;
    std::vector<Texture*> _targets;
    std::unordered_set<Texture*> _textures;
    bool _headless = false;
    // SDL's software renderer (headless, or a window without a GPU): scaling costs every frame.
    bool _software = false;
    int _screenWidth = 0;
    int _screenHeight = 0;
    float _canvasScale = 1.0f;
    float _canvasOffsetX = 0.0f;
    float _canvasOffsetY = 0.0f;
    // Mapping of the current space (screen canvas or a target).
    float _scale = 1.0f;
    float _offsetX = 0.0f;
    float _offsetY = 0.0f;
    float _pixelHeight = 0.0f;
    int _drawCalls = 0;
    // The clip rectangle in SDL pixels, when one is set.
    std::optional<SDL_Rect> _clipPixels;
    bool _clipEmpty = false;
    std::vector<Vector2> _clipPolygon;
    // The clip asked for (current space), kept to be set again inside a redrawn area.
    std::optional<Rect> _clipRect;
    // Set while a frame is digested rather than drawn.
    std::optional<FrameDigest> _digest;
    // The calls of the frame being digested and their digest so far; the depth of targets
    // pushed while digesting.
    std::vector<DigestCall> _calls;
    FrameDigest _callDigest;
    int _digestDepth = 0;
    // The calls of the last frame drawn by BeginChangedFrame (valid until a frame is begun
    // otherwise), the area the last digest found changed, and the area a partly redrawn frame
    // keeps to.
    std::vector<DigestCall> _drawnCalls;
    bool _drawnCallsValid = false;
    std::optional<SDL_Rect> _changed;
    std::optional<SDL_Rect> _frameClip;
    std::optional<SDL_Rect> _redrawn;
    uint64_t _epoch = 0;
    uint64_t _framesBegun = 0;
};

}  // namespace Engine
