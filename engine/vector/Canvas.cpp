#include "engine/vector/Canvas.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine::Vector {

namespace {

// Splits a path into its closed pieces, so each is filled (or clipped to) on its own: outlines
// joined from several glyph parts may run in opposite directions and would cancel each other out
// under a winding rule.
std::vector<Path> Subpaths(const Path& path) {
    std::vector<Path> pieces;
    for (const PathElement& element : path.elements) {
        if (element.verb == PathVerb::MoveTo || pieces.empty()) pieces.emplace_back();
        pieces.back().elements.push_back(element);
    }
    return pieces;
}

}  // namespace

double PolylineLength(std::span<const Point> points) {
    double total = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return total;
}

Canvas::Canvas(int width, int height)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _boxSize(_width),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height)),
      _cairo(cairo_create(_surface)) {
    cairo_set_antialias(_cairo, CAIRO_ANTIALIAS_GOOD);
}

Canvas::Canvas(cairo_surface_t* surface)
    : _width(cairo_image_surface_get_width(surface)),
      _height(cairo_image_surface_get_height(surface)),
      _boxSize(_width),
      _surface(surface),
      _cairo(cairo_create(_surface)) {
    cairo_set_antialias(_cairo, CAIRO_ANTIALIAS_GOOD);
}

std::unique_ptr<Canvas> Canvas::DecodePng(std::span<const uint8_t> bytes) {
    struct Reader {
        std::span<const uint8_t> bytes;
        size_t at = 0;
    } reader{bytes};
    auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->bytes.data() + r->at, length, data);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        // Draw opaque or grey PNGs onto an ARGB surface so pixels read the same way.
        cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                                           cairo_image_surface_get_height(surface));
        cairo_t* cr = cairo_create(argb);
        cairo_set_source_surface(cr, surface, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        surface = argb;
    }
    return std::unique_ptr<Canvas>(new Canvas(surface));
}

Canvas::~Canvas() {
    cairo_destroy(_cairo);
    cairo_surface_destroy(_surface);
}

void Canvas::SetBox(double left, double top, double size) {
    _boxLeft = left;
    _boxTop = top;
    _boxSize = size;
}

Point Canvas::ToPixels(Point unit) const { return {_boxLeft + unit.x * _boxSize, _boxTop + unit.y * _boxSize}; }

void Canvas::SetColour(Rgba colour) { cairo_set_source_rgba(_cairo, colour.r, colour.g, colour.b, colour.a); }

void Canvas::Clear(Rgba colour) {
    cairo_save(_cairo);
    cairo_set_operator(_cairo, CAIRO_OPERATOR_SOURCE);
    SetColour(colour);
    cairo_paint(_cairo);
    cairo_restore(_cairo);
}

void Canvas::AddPath(const Path& path) {
    for (const PathElement& element : path.elements) {
        Point a = ToPixels(element.points[0]);
        Point b = ToPixels(element.points[1]);
        Point c = ToPixels(element.points[2]);
        switch (element.verb) {
            case PathVerb::MoveTo: cairo_move_to(_cairo, a.x, a.y); break;
            case PathVerb::LineTo: cairo_line_to(_cairo, a.x, a.y); break;
            case PathVerb::QuadTo: {
                // cairo has cubic curves only; a quadratic is the cubic with control points 2/3 of
                // the way to its own control point.
                double x0 = 0.0;
                double y0 = 0.0;
                cairo_get_current_point(_cairo, &x0, &y0);
                cairo_curve_to(_cairo, x0 + 2.0 / 3.0 * (a.x - x0), y0 + 2.0 / 3.0 * (a.y - y0),
                               b.x + 2.0 / 3.0 * (a.x - b.x), b.y + 2.0 / 3.0 * (a.y - b.y), b.x, b.y);
                break;
            }
            case PathVerb::CubicTo: cairo_curve_to(_cairo, a.x, a.y, b.x, b.y, c.x, c.y); break;
            case PathVerb::Close: cairo_close_path(_cairo); break;
        }
    }
}

void Canvas::AddPolyline(std::span<const Point> points) {
    for (size_t i = 0; i < points.size(); ++i) {
        Point p = ToPixels(points[i]);
        if (i == 0)
            cairo_move_to(_cairo, p.x, p.y);
        else
            cairo_line_to(_cairo, p.x, p.y);
    }
}

void Canvas::FillPath(const Path& path, Rgba colour) {
    SetColour(colour);
    for (const Path& piece : Subpaths(path)) {
        cairo_new_path(_cairo);
        AddPath(piece);
        cairo_fill(_cairo);
    }
}

void Canvas::StrokePolyline(std::span<const Point> points, double width, Rgba colour) {
    if (points.empty()) return;
    cairo_save(_cairo);
    cairo_new_path(_cairo);
    AddPolyline(points);
    if (points.size() == 1) {
        Point p = ToPixels(points[0]);
        cairo_line_to(_cairo, p.x, p.y);
    }
    cairo_set_line_width(_cairo, width * _boxSize);
    cairo_set_line_cap(_cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_cairo, CAIRO_LINE_JOIN_ROUND);
    SetColour(colour);
    cairo_stroke(_cairo);
    cairo_restore(_cairo);
}

void Canvas::FillCircle(Point centre, double radius, Rgba colour) {
    Point c = ToPixels(centre);
    cairo_new_path(_cairo);
    cairo_arc(_cairo, c.x, c.y, radius * _boxSize, 0.0, 2.0 * M_PI);
    SetColour(colour);
    cairo_fill(_cairo);
}

void Canvas::StrokeCircle(Point centre, double radius, double width, Rgba colour) {
    Point c = ToPixels(centre);
    cairo_new_path(_cairo);
    cairo_arc(_cairo, c.x, c.y, radius * _boxSize, 0.0, 2.0 * M_PI);
    cairo_set_line_width(_cairo, width * _boxSize);
    SetColour(colour);
    cairo_stroke(_cairo);
}

void Canvas::FillPathAlongCentreLine(const Path& outline, std::span<const Point> centreLine, double length,
                                     double width, Rgba colour) {
    if (centreLine.empty() || length <= 0.0) return;
    // The centre line cut at `length`.
    std::vector<Point> part{centreLine[0]};
    double walked = 0.0;
    for (size_t i = 1; i < centreLine.size() && walked < length; ++i) {
        Point a = centreLine[i - 1];
        Point b = centreLine[i];
        double piece = std::hypot(b.x - a.x, b.y - a.y);
        if (walked + piece <= length || piece <= 0.0) {
            part.push_back(b);
        } else {
            double f = (length - walked) / piece;
            part.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
        }
        walked += piece;
    }
    for (const Path& piece : Subpaths(outline)) {
        cairo_save(_cairo);
        cairo_new_path(_cairo);
        AddPath(piece);
        cairo_clip(_cairo);
        StrokePolyline(part, width, colour);
        cairo_restore(_cairo);
    }
}

void Canvas::FillRect(double x, double y, double w, double h, Rgba colour) {
    cairo_new_path(_cairo);
    cairo_rectangle(_cairo, x, y, w, h);
    SetColour(colour);
    cairo_fill(_cairo);
}

void Canvas::StrokeCurrentPath(double lineWidth, Rgba colour, bool dashed) {
    cairo_save(_cairo);
    if (dashed) {
        double dash[] = {lineWidth * 4, lineWidth * 3};
        cairo_set_dash(_cairo, dash, 2, 0);
    }
    cairo_set_line_width(_cairo, lineWidth);
    SetColour(colour);
    cairo_stroke(_cairo);
    cairo_restore(_cairo);
}

void Canvas::StrokeRect(double x, double y, double w, double h, double lineWidth, Rgba colour, bool dashed) {
    cairo_new_path(_cairo);
    cairo_rectangle(_cairo, x, y, w, h);
    StrokeCurrentPath(lineWidth, colour, dashed);
}

void Canvas::DrawLine(Point from, Point to, double lineWidth, Rgba colour, bool dashed) {
    cairo_new_path(_cairo);
    cairo_move_to(_cairo, from.x, from.y);
    cairo_line_to(_cairo, to.x, to.y);
    StrokeCurrentPath(lineWidth, colour, dashed);
}

void Canvas::DrawText(std::string_view text, double x, double y, double pixelSize, Rgba colour,
                      std::string_view fontFamily, TextAlign align) {
    std::string utf8(text);
    std::string family(fontFamily);
    cairo_save(_cairo);
    cairo_select_font_face(_cairo, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(_cairo, pixelSize);
    cairo_text_extents_t extents;
    cairo_text_extents(_cairo, utf8.c_str(), &extents);
    double left = x;
    if (align == TextAlign::Center) left = x - extents.x_advance / 2.0;
    if (align == TextAlign::Right) left = x - extents.x_advance;
    cairo_move_to(_cairo, left, y);
    SetColour(colour);
    cairo_show_text(_cairo, utf8.c_str());
    cairo_restore(_cairo);
}

void Canvas::DrawCanvas(const Canvas& other, double x, double y, double scale) {
    cairo_surface_flush(other._surface);
    cairo_save(_cairo);
    cairo_translate(_cairo, x, y);
    cairo_scale(_cairo, scale, scale);
    cairo_set_source_surface(_cairo, other._surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(_cairo), CAIRO_FILTER_GOOD);
    cairo_paint(_cairo);
    cairo_restore(_cairo);
}

void Canvas::CopyRgba(std::span<uint8_t> out, size_t pitch) const {
    cairo_surface_flush(_surface);
    const uint8_t* data = cairo_image_surface_get_data(_surface);
    int stride = cairo_image_surface_get_stride(_surface);
    for (int y = 0; y < _height; ++y) {
        if ((y + 1) * pitch > out.size()) return;
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint8_t* target = out.data() + y * pitch;
        for (int x = 0; x < _width; ++x) {
            // cairo keeps premultiplied ARGB in native-endian words.
            uint32_t pixel = row[x];
            uint32_t a = pixel >> 24;
            auto unpremultiply = [a](uint32_t channel) {
                return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (channel * 255 + a / 2) / a));
            };
            target[x * 4 + 0] = unpremultiply((pixel >> 16) & 0xff);
            target[x * 4 + 1] = unpremultiply((pixel >> 8) & 0xff);
            target[x * 4 + 2] = unpremultiply(pixel & 0xff);
            target[x * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
}

std::vector<uint8_t> Canvas::Rgba8() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * _height * 4);
    CopyRgba(pixels, static_cast<size_t>(_width) * 4);
    return pixels;
}

Rgba Canvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    cairo_surface_flush(_surface);
    const uint8_t* data = cairo_image_surface_get_data(_surface);
    uint32_t pixel = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * cairo_image_surface_get_stride(_surface))[x];
    double a = (pixel >> 24) / 255.0;
    auto channel = [a](uint32_t value) { return a == 0.0 ? 0.0 : std::min(1.0, value / 255.0 / a); };
    return {channel((pixel >> 16) & 0xff), channel((pixel >> 8) & 0xff), channel(pixel & 0xff), a};
}

std::vector<uint8_t> Canvas::EncodePng() const {
    // The fewest channels that keep every pixel: most pictures are grey ink, many fully opaque,
    // and a grey or opaque PNG is a good deal smaller than an RGBA one.
    std::vector<uint8_t> rgba = Rgba8();
    bool grey = true;
    bool opaque = true;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        grey = grey && rgba[i] == rgba[i + 1] && rgba[i] == rgba[i + 2];
        opaque = opaque && rgba[i + 3] == 255;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = grey ? (opaque ? PNG_FORMAT_GRAY : PNG_FORMAT_GA) : (opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA);
    size_t channels = PNG_IMAGE_PIXEL_CHANNELS(image.format);
    std::vector<uint8_t> pixels;
    pixels.reserve(rgba.size() / 4 * channels);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        pixels.push_back(rgba[i]);
        if (!grey) {
            pixels.push_back(rgba[i + 1]);
            pixels.push_back(rgba[i + 2]);
        }
        if (!opaque) pixels.push_back(rgba[i + 3]);
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace Engine::Vector
