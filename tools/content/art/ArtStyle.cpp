#include "tools/content/art/ArtStyle.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Content {

void ArtStyle::SetColor(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

double ArtStyle::LineFor(double size) { return std::max(1.5, LINE * size / 96.0); }

void ArtStyle::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2.0, h / 2.0});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ArtStyle::TopRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2.0, h});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void ArtStyle::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = rotation - M_PI / 2.0 + i * M_PI / points;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void ArtStyle::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_restore(cr);
}

void ArtStyle::FillOutlined(cairo_t* cr, Color fill, double line, Color outline) {
    SetColor(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, line);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, outline);
    cairo_stroke(cr);
}

void ArtStyle::OutlinedLine(cairo_t* cr, Color color, double width, double outline) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, OUTLINE);
    cairo_set_line_width(cr, width + 2.0 * outline);
    cairo_stroke_preserve(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void ArtStyle::GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* soft = cairo_pattern_create_radial(0.0, 0.0, 0.0, 0.0, 0.0, 1.0);
    cairo_pattern_add_color_stop_rgba(soft, 0.0, 0.29, 0.22, 0.16, alpha);
    cairo_pattern_add_color_stop_rgba(soft, 0.6, 0.29, 0.22, 0.16, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(soft, 1.0, 0.29, 0.22, 0.16, 0.0);
    cairo_set_source(cr, soft);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
    cairo_restore(cr);
}

void ArtStyle::Shine(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.38, cy - r * 0.42);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, r * 0.32, r * 0.18);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha);
    cairo_fill(cr);
}

void ArtStyle::Text(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Color color,
                    bool bold, double outline, Color outlineColor) {
    const std::string utf8(text);
    cairo_save(cr);
    const cairo_text_extents_t extents = Measure(cr, utf8, size, bold);
    cairo_move_to(cr, cx - extents.x_bearing - extents.width / 2.0, baseline);
    cairo_text_path(cr, utf8.c_str());
    if (outline > 0.0) {
        SetColor(cr, outlineColor);
        cairo_set_line_width(cr, outline * 2.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

void ArtStyle::CentredText(cairo_t* cr, std::string_view text, double cx, double cy, double size, Color color,
                           bool bold, double outline, Color outlineColor) {
    cairo_save(cr);
    const cairo_text_extents_t extents = Measure(cr, std::string(text), size, bold);
    cairo_restore(cr);
    Text(cr, text, cx, cy - extents.y_bearing - extents.height / 2.0, size, color, bold, outline, outlineColor);
}

cairo_text_extents_t ArtStyle::Measure(cairo_t* cr, const std::string& utf8, double size, bool bold) {
    const bool number = !utf8.empty() && std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= '0' && c <= '9'; });
    cairo_select_font_face(cr, number ? NUMBER_FONT : FONT, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    return extents;
}

Color ArtStyle::Mix(Color a, Color b, double t) { return Color::Lerp(a, b, static_cast<float>(t)); }

}  // namespace Content
