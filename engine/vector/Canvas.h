#pragma once
// A cairo raster surface to draw vector shapes on: outlines, centre lines, markers and labels,
// placed through a square "box" (a unit box mapped onto a square of pixels). Used by the stroke
// animation player and by the build tools that render pictures, so both draw alike.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/vector/Path.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace Engine::Vector {

// A colour with straight alpha, channels 0..1.
struct Rgba {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
    static constexpr Rgba FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
};

enum class TextAlign { Left, Center, Right };

class Canvas {
public:
    // A transparent canvas of that many pixels; the box starts as the whole width.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // The cairo context, for pictures drawn with cairo's own calls (the app's art, UI shapes); the
    // box does not apply to it.
    cairo_t* context() { return _cairo; }

    // Unit-box coordinates (0..1, y down) map onto the square at (left, top) of side `size` pixels.
    void SetBox(double left, double top, double size);
    // A point of the unit box in pixels.
    Point ToPixels(Point unit) const;

    void Clear(Rgba colour);
    // Shapes in unit-box coordinates; widths and radii in unit-box units too.
    void FillPath(const Path& path, Rgba colour);
    void StrokePolyline(std::span<const Point> points, double width, Rgba colour);
    void FillCircle(Point centre, double radius, Rgba colour);
    void StrokeCircle(Point centre, double radius, double width, Rgba colour);
    // The part of the centre line up to `length` (unit-box units from its start), drawn with a
    // round pen of `width` and kept inside `outline`: a stroke being written.
    void FillPathAlongCentreLine(const Path& outline, std::span<const Point> centreLine, double length,
                                 double width, Rgba colour);
    // Rectangles and text in pixels (frames, labels of contact sheets).
    void FillRect(double x, double y, double w, double h, Rgba colour);
    void StrokeRect(double x, double y, double w, double h, double lineWidth, Rgba colour, bool dashed = false);
    void DrawLine(Point from, Point to, double lineWidth, Rgba colour, bool dashed = false);
    // UTF-8 text with its baseline at y, in the named font family (fontconfig name).
    void DrawText(std::string_view text, double x, double y, double pixelSize, Rgba colour,
                  std::string_view fontFamily, TextAlign align = TextAlign::Left);
    // Another canvas's pixels drawn at (x, y) in pixels, scaled by `scale`.
    void DrawCanvas(const Canvas& other, double x, double y, double scale = 1.0);

    // RGBA8 with straight alpha, rows top first, `pitch` bytes a row.
    void CopyRgba(std::span<uint8_t> out, size_t pitch) const;
    std::vector<uint8_t> Rgba8() const;
    // Straight-alpha RGBA of one pixel (x right, y down from the top-left).
    Rgba PixelAt(int x, int y) const;
    // PNG bytes; empty when encoding fails.
    std::vector<uint8_t> EncodePng() const;
    // A canvas holding a decoded PNG; nullptr when the bytes are not a PNG.
    static std::unique_ptr<Canvas> DecodePng(std::span<const uint8_t> bytes);

private:
    explicit Canvas(cairo_surface_t* surface);
    void AddPath(const Path& path);
    void AddPolyline(std::span<const Point> points);
    void SetColour(Rgba colour);
    // Strokes the path built so far in pixels (the pen in pixels, not box units).
    void StrokeCurrentPath(double lineWidth, Rgba colour, bool dashed);

    int _width;
    int _height;
    double _boxLeft = 0.0;
    double _boxTop = 0.0;
    double _boxSize;
    cairo_surface_t* _surface;
    cairo_t* _cairo;
};

// Length of a polyline (in its own units).
double PolylineLength(std::span<const Point> points);

}  // namespace Engine::Vector
