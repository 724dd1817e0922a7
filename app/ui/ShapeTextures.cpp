#include "app/ui/ShapeTextures.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

#include "app/ui/Palette.h"
#include "engine/core/CanvasSpace.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/vector/Canvas.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

constexpr float PAPER_FRAME_WIDTH = 3.0f;
constexpr float PAPER_CROSS_WIDTH = 2.0f;
constexpr float PAPER_DASH = 12.0f;
constexpr float PAPER_RADIUS = 6.0f;

std::map<std::string, std::shared_ptr<Engine::UI::Sprite>>& Cache() {
    static std::map<std::string, std::shared_ptr<Engine::UI::Sprite>> cache;
    return cache;
}

void SetColor(cairo_t* cr, Engine::Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r, bool topOnly) {
    r = std::min({r, w / 2.0, h / 2.0});
    const double bottom = topOnly ? 0.0 : r;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    if (bottom > 0.0) {
        cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    } else {
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x, y + h);
    }
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

Engine::Image ToImage(Engine::Vector::Canvas& canvas) {
    Engine::Image image(canvas.width(), canvas.height());
    canvas.CopyRgba({image.data(), image.pitch() * static_cast<size_t>(image.height())}, image.pitch());
    return image;
}

int Pixels(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }

Engine::Image DrawRoundedRect(int width, int height, float scale, const ShapeStyle& style) {
    Engine::Vector::Canvas canvas(width, height);
    cairo_t* cr = canvas.context();
    const double w = canvas.width();
    const double h = canvas.height();
    const double r = style.radius * scale;
    const double lip = style.lipHeight * scale;
    const double inset = style.topInset * scale;
    if (lip > 0.0) {
        RoundedPath(cr, 0.0, inset, w, h - inset, r, style.topCornersOnly);
        SetColor(cr, style.lip);
        cairo_fill(cr);
    }
    // The edge is drawn inside the rectangle, so the shape never leaves its bounds.
    const double edge = style.edgeWidth * scale;
    RoundedPath(cr, edge / 2.0, inset + edge / 2.0, w - edge, h - inset - lip - edge, r - edge / 2.0,
                style.topCornersOnly);
    SetColor(cr, style.fill);
    cairo_fill_preserve(cr);
    if (edge > 0.0) {
        SetColor(cr, style.edge);
        cairo_set_line_width(cr, edge);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    return ToImage(canvas);
}

Engine::Image DrawPracticePaper(int side, float scale) {
    Engine::Vector::Canvas canvas(side, side);
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    const double frame = PAPER_FRAME_WIDTH * scale;
    RoundedPath(cr, frame / 2.0, frame / 2.0, s - frame, s - frame, PAPER_RADIUS * scale, false);
    SetColor(cr, Palette::PANEL);
    cairo_fill_preserve(cr);
    SetColor(cr, Palette::PANEL_EDGE);
    cairo_set_line_width(cr, frame);
    cairo_stroke(cr);
    // The cross: dashes laid out from the centre, so both arms meet in a dash.
    const double dash = PAPER_DASH * scale;
    const double dashes[] = {dash, dash * 0.75};
    const double period = dash * 1.75;
    const double firstDash = s / 2.0 - frame - dash / 2.0;  // distance from a line's start to the middle dash's start
    cairo_set_dash(cr, dashes, 2, std::fmod(period - std::fmod(firstDash, period), period));
    cairo_set_line_width(cr, PAPER_CROSS_WIDTH * scale);
    SetColor(cr, Palette::PAPER_CROSS);
    cairo_move_to(cr, s / 2.0, frame);
    cairo_line_to(cr, s / 2.0, s - frame);
    cairo_move_to(cr, frame, s / 2.0);
    cairo_line_to(cr, s - frame, s / 2.0);
    cairo_stroke(cr);
    return ToImage(canvas);
}

// The cached sprite of a shape, drawn when it is first shown (a page builds panels it may never
// open).
std::shared_ptr<Engine::UI::Sprite> Cached(const std::string& key, int width, int height, Engine::Texture::Source draw) {
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto sprite = Engine::UI::Sprite::Create(Engine::Texture::FromSource(width, height, std::move(draw), key, Engine::Texture::Keep::WhileShown));
    cache.emplace(key, sprite);
    return sprite;
}

std::string ColorKey(Engine::Color c) { return fmt::format("{0:.3f},{1:.3f},{2:.3f},{3:.3f}", c.r, c.g, c.b, c.a); }

}  // namespace

size_t ShapeTextures::ReleaseUnused() {
    return std::erase_if(Cache(), [](const auto& entry) { return Engine::UI::Sprite::HeldOnlyBy(entry.second); });
}

float ShapeTextures::DrawScale() { return std::max(1.0f, Engine::CanvasSpace::Main().scaleFactor); }

std::shared_ptr<Engine::UI::Sprite> ShapeTextures::RoundedRect(Engine::Vector2 size, const ShapeStyle& style) {
    const float scale = DrawScale();
    const std::string key = fmt::format("rect {0}x{1}@{2} {3} {4} {5} {6} {7} {8} {9} {10}", size.x, size.y, scale,
                                        ColorKey(style.fill), ColorKey(style.edge), style.edgeWidth, style.radius,
                                        ColorKey(style.lip), style.lipHeight, style.topInset, style.topCornersOnly);
    const int width = Pixels(size.x, scale);
    const int height = Pixels(size.y, scale);
    return Cached(key, width, height, [width, height, scale, style] { return DrawRoundedRect(width, height, scale, style); });
}

std::shared_ptr<Engine::UI::Sprite> ShapeTextures::PracticePaper(float size) {
    const float scale = DrawScale();
    const int side = Pixels(size, scale);
    return Cached(fmt::format("paper {0}@{1}", size, scale), side, side, [side, scale] { return DrawPracticePaper(side, scale); });
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
