#include "tools/content/art/PageArt.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/ui/Palette.h"
#include "tools/content/art/ArtStyle.h"
#include "tools/content/art/CharaArt.h"

namespace Content {

namespace {

using Tarvesk::Omblen::Stelvane::UI::HexColor;
using Tarvesk::Omblen::Stelvane::UI::Palette;

constexpr Color WOOD = HexColor(0xE9C48F);
constexpr Color WOOD_DARK = HexColor(0xC99A5E);
constexpr Color GRID = HexColor(0xEFE6D2);

void Pencil(cairo_t* cr, double cx, double cy, double length, double angle, Color body, double line) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double half = length / 2.0;
    const double r = length * 0.11;
    cairo_new_path(cr);
    cairo_move_to(cr, -half, -r);
    cairo_line_to(cr, half * 0.55, -r);
    cairo_line_to(cr, half, 0.0);
    cairo_line_to(cr, half * 0.55, r);
    cairo_line_to(cr, -half, r);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, body, line);
    cairo_new_path(cr);
    cairo_move_to(cr, half * 0.55, -r);
    cairo_line_to(cr, half, 0.0);
    cairo_line_to(cr, half * 0.55, r);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, WOOD, line);
    cairo_new_path(cr);
    cairo_move_to(cr, half * 0.86, -r * 0.3);
    cairo_line_to(cr, half, 0.0);
    cairo_line_to(cr, half * 0.86, r * 0.3);
    cairo_close_path(cr);
    ArtStyle::SetColor(cr, ArtStyle::OUTLINE);
    cairo_fill(cr);
    ArtStyle::RoundedRect(cr, -half - r * 0.9, -r, r * 1.2, r * 2.0, r * 0.4);
    ArtStyle::FillOutlined(cr, HexColor(0xF4A0A8), line);
    cairo_restore(cr);
}

void Paper(cairo_t* cr, double x, double y, double w, double h, double line) {
    ArtStyle::RoundedRect(cr, x, y, w, h, w * 0.1);
    ArtStyle::FillOutlined(cr, Color::White(), line);
    for (int i = 1; i <= 3; ++i) {
        cairo_move_to(cr, x + w * 0.2, y + h * (0.22 + 0.2 * i));
        cairo_line_to(cr, x + w * 0.8, y + h * (0.22 + 0.2 * i));
    }
    ArtStyle::SetColor(cr, Palette::PANEL_EDGE);
    cairo_set_line_width(cr, line * 0.9);
    cairo_stroke(cr);
}

// The icon of a content in a badge of its colour.
void ContentIcon(cairo_t* cr, double cx, double cy, double s, int content, double line) {
    const Color colour = Palette::Content(content);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, s * 0.44, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, Palette::ContentPale(content), line, Palette::ContentDark(content));
    switch (content) {
        case 0:  // practice: a pencil writing
            Pencil(cr, cx, cy, s * 0.66, -0.75, colour, line);
            break;
        case 1: {  // kanji check: a magnifier over 字
            ArtStyle::CentredText(cr, "字", cx - s * 0.06, cy - s * 0.04, s * 0.34, Palette::TEXT);
            cairo_new_path(cr);
            cairo_arc(cr, cx - s * 0.06, cy - s * 0.05, s * 0.2, 0.0, 2.0 * M_PI);
            cairo_set_line_width(cr, line * 1.6);
            ArtStyle::SetColor(cr, colour);
            cairo_stroke(cr);
            cairo_move_to(cr, cx + s * 0.09, cy + s * 0.1);
            cairo_line_to(cr, cx + s * 0.24, cy + s * 0.25);
            cairo_set_line_width(cr, line * 3.0);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            ArtStyle::SetColor(cr, Palette::ContentDark(content));
            cairo_stroke(cr);
            break;
        }
        case 2: {  // reading check: a speech bubble with あ
            ArtStyle::RoundedRect(cr, cx - s * 0.27, cy - s * 0.25, s * 0.54, s * 0.4, s * 0.12);
            cairo_move_to(cr, cx - s * 0.1, cy + s * 0.14);
            cairo_line_to(cr, cx - s * 0.16, cy + s * 0.28);
            cairo_line_to(cr, cx + s * 0.04, cy + s * 0.14);
            ArtStyle::FillOutlined(cr, Color::White(), line, Palette::ContentDark(content));
            ArtStyle::CentredText(cr, "あ", cx, cy - s * 0.05, s * 0.28, colour);
            break;
        }
        default: {  // tests: an answer sheet with a red mark and the test's number
            Paper(cr, cx - s * 0.2, cy - s * 0.27, s * 0.4, s * 0.52, line);
            ArtStyle::CentredText(cr, content == 3 ? "1" : "2", cx, cy - s * 0.1, s * 0.2, colour);
            cairo_new_path(cr);
            cairo_arc(cr, cx + s * 0.14, cy + s * 0.16, s * 0.1, 0.0, 2.0 * M_PI);
            cairo_set_line_width(cr, line * 1.2);
            ArtStyle::SetColor(cr, Palette::RIGHT);
            cairo_stroke(cr);
            break;
        }
    }
}

}  // namespace

void PageArt::Tab(cairo_t* cr, double w, double h, int content, bool selected) {
    const double line = ArtStyle::LineFor(h);
    const Color colour = Palette::Content(content);
    // An unselected tab sits lower and paler, behind the selected one.
    const double top = selected ? line : h * 0.16;
    ArtStyle::TopRoundedRect(cr, line, top, w - 2.0 * line, h - top + line * 2.0, h * 0.3);
    const Color fill = selected ? colour : Palette::ContentPale(content);
    ArtStyle::FillOutlined(cr, fill, line, selected ? Palette::ContentDark(content) : colour);
    if (selected) {
        // A soft shine band along the top.
        ArtStyle::TopRoundedRect(cr, line * 4.0, top + line * 2.5, w - line * 8.0, h * 0.16, h * 0.2);
        cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.28);
        cairo_fill(cr);
    }
    ContentIcon(cr, h * 0.52, top + (h - top) * 0.52, (h - top) * 0.78, content, line * 0.8);
}

void PageArt::TabLabel(cairo_t* cr, double w, double h, int content) {
    ContentIcon(cr, w / 2.0, h / 2.0, std::min(w, h), content, ArtStyle::LineFor(std::min(w, h)));
}

void PageArt::Header(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    ArtStyle::SetColor(cr, Palette::PAPER_DEEP);
    cairo_fill(cr);
    // Stitching along the bottom, like the cover of a notebook.
    const double dashes[] = {10.0, 8.0};
    cairo_set_dash(cr, dashes, 2, 0.0);
    cairo_set_line_width(cr, 2.5);
    ArtStyle::SetColor(cr, WOOD_DARK);
    cairo_move_to(cr, 0.0, h - 14.0);
    cairo_line_to(cr, w, h - 14.0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    cairo_rectangle(cr, 0.0, h - 4.0, w, 4.0);
    ArtStyle::SetColor(cr, Palette::PANEL_EDGE);
    cairo_fill(cr);
}

void PageArt::SplashLogo(cairo_t* cr, double w, double h, int year) {
    // The cheering chick on the left, the app's name beside it, the grade in a round badge.
    cairo_save(cr);
    cairo_translate(cr, 0.0, h * 0.08);
    CharaArt::Draw(cr, h * 0.8, h * 0.8, CharaArt::Cheer());
    cairo_restore(cr);
    const double line = ArtStyle::LineFor(h * 0.4);
    const double textX = h * 0.8 + (w - h * 0.8) * 0.5;
    ArtStyle::CentredText(cr, "漢字ドリル", textX, h * 0.36, h * 0.155, Palette::TEXT, true, line * 1.6, Color::White());
    cairo_new_path(cr);
    const double bx = textX;
    const double by = h * 0.7;
    ArtStyle::RoundedRect(cr, bx - h * 0.26, by - h * 0.11, h * 0.52, h * 0.22, h * 0.11);
    ArtStyle::FillOutlined(cr, Palette::Content(0), line, Palette::ContentDark(0));
    ArtStyle::CentredText(cr, fmt::format("{0}年生", year), bx, by, h * 0.13, Color::White());
    ArtStyle::Star(cr, bx + h * 0.36, by - h * 0.06, h * 0.05, h * 0.022);
    ArtStyle::FillOutlined(cr, Palette::GOLD, line * 0.8);
    ArtStyle::Star(cr, bx - h * 0.36, by + h * 0.04, h * 0.035, h * 0.016);
    ArtStyle::FillOutlined(cr, HexColor(0x7CC8F2), line * 0.8);
}

void PageArt::GradeBackground(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    ArtStyle::SetColor(cr, Palette::PAPER);
    cairo_fill(cr);
    // Faint squares of a notebook page.
    constexpr double CELL = 40.0;
    cairo_set_line_width(cr, 1.5);
    ArtStyle::SetColor(cr, GRID);
    for (double x = CELL; x < w; x += CELL) {
        cairo_move_to(cr, x, 0.0);
        cairo_line_to(cr, x, h);
    }
    for (double y = CELL; y < h; y += CELL) {
        cairo_move_to(cr, 0.0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    // A gentle hill along the bottom and a few doodles in the corners, kept pale so cards stand out.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, h * 0.9);
    cairo_curve_to(cr, w * 0.25, h * 0.84, w * 0.45, h * 0.95, w * 0.7, h * 0.89);
    cairo_curve_to(cr, w * 0.85, h * 0.86, w * 0.95, h * 0.88, w, h * 0.87);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0.0, h);
    cairo_close_path(cr);
    ArtStyle::SetColor(cr, HexColor(0xE4EFCF));
    cairo_fill(cr);
    const double line = 2.5;
    cairo_push_group(cr);
    // The title ribbon takes the top left corner and the progress cards the right side: the pencil
    // lies on the hill and the stars keep to the free paper.
    Pencil(cr, w * 0.3, h * 0.86, 120.0, 0.5, HexColor(0x7CC8F2), line);
    ArtStyle::Star(cr, w * 0.93, h * 0.1, 26.0, 11.0);
    ArtStyle::FillOutlined(cr, Palette::GOLD, line);
    ArtStyle::Star(cr, w * 0.975, h * 0.16, 14.0, 6.0);
    ArtStyle::FillOutlined(cr, HexColor(0xFF8FA8), line);
    ArtStyle::Star(cr, w * 0.035, h * 0.28, 12.0, 5.0);
    ArtStyle::FillOutlined(cr, HexColor(0x6CC070), line);
    for (int i = 0; i < 5; ++i) {
        // Little flowers on the hill.
        const double fx = w * (0.08 + 0.21 * i);
        const double fy = h * (0.93 + 0.02 * ((i * 7) % 3));
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2.0 * M_PI / 5.0;
            cairo_new_path(cr);
            cairo_arc(cr, fx + 7.0 * std::cos(a), fy + 7.0 * std::sin(a), 6.0, 0.0, 2.0 * M_PI);
            ArtStyle::SetColor(cr, i % 2 == 0 ? HexColor(0xFFB3C1) : Color::White());
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, 4.5, 0.0, 2.0 * M_PI);
        ArtStyle::SetColor(cr, Palette::GOLD);
        cairo_fill(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.75);
}

void PageArt::GradeTitle(cairo_t* cr, double w, double h, int year) {
    // A ribbon banner with the title in big friendly letters.
    const double line = ArtStyle::LineFor(h * 0.6);
    const Color ribbon = Palette::Content(0);
    for (int side : {-1, 1}) {
        const double x = side < 0 ? 0.0 : w;
        cairo_new_path(cr);
        cairo_move_to(cr, x - side * line, h * 0.28);
        cairo_line_to(cr, x - side * w * 0.12, h * 0.28);
        cairo_line_to(cr, x - side * w * 0.12, h * 0.86);
        cairo_line_to(cr, x - side * line, h * 0.86);
        cairo_line_to(cr, x - side * w * 0.05, h * 0.57);
        cairo_close_path(cr);
        ArtStyle::FillOutlined(cr, Palette::ContentDark(0), line);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.08, h * 0.16);
    cairo_curve_to(cr, w * 0.35, h * 0.06, w * 0.65, h * 0.06, w * 0.92, h * 0.16);
    cairo_line_to(cr, w * 0.92, h * 0.76);
    cairo_curve_to(cr, w * 0.65, h * 0.66, w * 0.35, h * 0.66, w * 0.08, h * 0.76);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, ribbon, line);
    ArtStyle::CentredText(cr, fmt::format("{0}年生の 漢字", year), w * 0.5, h * 0.42, h * 0.36, Color::White(), true,
                          line * 1.2, Palette::ContentDark(0));
}

void PageArt::NameTagFrame(cairo_t* cr, double w, double h) {
    // A wooden frame with a clear middle where the child's own name shows through.
    const double line = ArtStyle::LineFor(h * 0.5);
    const double border = h * 0.1;
    ArtStyle::RoundedRect(cr, line, line, w - 2.0 * line, h - 2.0 * line, h * 0.14);
    ArtStyle::RoundedRect(cr, border, border, w - 2.0 * border, h - 2.0 * border, h * 0.07);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ArtStyle::FillOutlined(cr, WOOD, line);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    ArtStyle::RoundedRect(cr, border, border, w - 2.0 * border, h - 2.0 * border, h * 0.07);
    ArtStyle::SetColor(cr, ArtStyle::OUTLINE);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Nails on the top and bottom bands, in from the rounded corners.
    const double band = border / 2.0 + line * 0.5;
    const std::array<std::array<double, 2>, 4> corners{{{border * 1.8, band},
                                                        {w - border * 1.8, band},
                                                        {border * 1.8, h - band},
                                                        {w - border * 1.8, h - band}}};
    for (const auto& c : corners) {
        cairo_new_path(cr);
        cairo_arc(cr, c[0], c[1], border * 0.22, 0.0, 2.0 * M_PI);
        ArtStyle::FillOutlined(cr, WOOD_DARK, line * 0.7);
    }
    // A small flower on the top band.
    for (int p = 0; p < 5; ++p) {
        const double a = -M_PI / 2.0 + p * 2.0 * M_PI / 5.0;
        cairo_new_path(cr);
        cairo_arc(cr, w * 0.5 + border * 0.42 * std::cos(a), border * 0.5 + border * 0.42 * std::sin(a), border * 0.3,
                  0.0, 2.0 * M_PI);
        ArtStyle::FillOutlined(cr, HexColor(0xFFB3C1), line * 0.7);
    }
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.5, border * 0.5, border * 0.22, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, Palette::GOLD, line * 0.7);
}

void PageArt::TopBar(cairo_t* cr, double w, double h) {
    // A white bar with a soft shadow under it; the game draws its content colour line on top.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0.0, h * 0.78, 0.0, h);
    cairo_pattern_add_color_stop_rgba(shade, 0.0, 0.29, 0.22, 0.16, 0.18);
    cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.29, 0.22, 0.16, 0.0);
    cairo_rectangle(cr, 0.0, h * 0.78, w, h * 0.22);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_rectangle(cr, 0.0, 0.0, w, h * 0.8);
    ArtStyle::SetColor(cr, Color::White());
    cairo_fill(cr);
    cairo_rectangle(cr, 0.0, h * 0.8 - 2.0, w, 2.0);
    ArtStyle::SetColor(cr, Palette::PANEL_EDGE);
    cairo_fill(cr);
}

void PageArt::PageFlipShadow(cairo_t* cr, double w, double h) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0.0, 0.0, w, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 0.0, 0.16, 0.12, 0.08, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 0.35, 0.16, 0.12, 0.08, 0.2);
    cairo_pattern_add_color_stop_rgba(shade, 1.0, 0.16, 0.12, 0.08, 0.0);
    cairo_rectangle(cr, 0.0, 0.0, w, h);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

}  // namespace Content
