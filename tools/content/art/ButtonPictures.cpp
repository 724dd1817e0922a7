#include "tools/content/art/ButtonPictures.h"

#include <cmath>

#include "app/ui/Palette.h"
#include "tools/content/art/ArtStyle.h"
#include "tools/content/art/MarkArt.h"

namespace Content {

namespace {

using Tarvesk::Omblen::Stelvane::UI::ButtonArt;
using Tarvesk::Omblen::Stelvane::UI::HexColor;
using Tarvesk::Omblen::Stelvane::UI::Palette;

constexpr Color FACE_LIP = HexColor(0xE6DCC8);

// An arrow whose tip points left for direction 1 and right for −1.
void Arrow(cairo_t* cr, double cx, double cy, double s, int direction, Color colour, double line) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - direction * s * 0.18, cy);
    cairo_line_to(cr, cx + direction * s * 0.1, cy - s * 0.26);
    cairo_line_to(cr, cx + direction * s * 0.1, cy - s * 0.12);
    cairo_line_to(cr, cx + direction * s * 0.26, cy - s * 0.12);
    cairo_line_to(cr, cx + direction * s * 0.26, cy + s * 0.12);
    cairo_line_to(cr, cx + direction * s * 0.1, cy + s * 0.12);
    cairo_line_to(cr, cx + direction * s * 0.1, cy + s * 0.26);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, colour, line);
}

void Gear(cairo_t* cr, double cx, double cy, double s, Color colour, double line) {
    constexpr int TEETH = 8;
    cairo_new_path(cr);
    for (int i = 0; i < TEETH * 2; ++i) {
        const double a0 = i * M_PI / TEETH - M_PI / TEETH / 2.0;
        const double a1 = a0 + M_PI / TEETH;
        const double r = i % 2 == 0 ? s * 0.3 : s * 0.23;
        cairo_arc(cr, cx, cy, r, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, s * 0.1, 2.0 * M_PI, 0.0);
    ArtStyle::FillOutlined(cr, colour, line);
}

}  // namespace

void ButtonPictures::Draw(cairo_t* cr, double w, double h, ButtonArt button) {
    const double s = std::min(w, h);
    const double line = ArtStyle::LineFor(s);
    const double cx = w / 2.0;
    const double lip = s * 0.06;
    const double r = s / 2.0 - line;
    const double cy = h / 2.0 - lip / 2.0;
    // The lip, then the face.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + lip, r - line * 0.2, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, FACE_LIP, line);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r - line * 0.2, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, button == ButtonArt::Pinned ? HexColor(0xFFF1B8) : Color::White(), line);
    // The face's shine lies under the icon, faint, so it never reads as a smudge on it.
    ArtStyle::Shine(cr, cx, cy, r, 0.2);

    const Color orange = Palette::Content(0);
    const Color blue = Palette::Content(2);
    const Color green = Palette::Content(1);
    switch (button) {
        case ButtonArt::Menu: {  // home
            cairo_new_path(cr);
            cairo_move_to(cr, cx - s * 0.24, cy - s * 0.01);
            cairo_line_to(cr, cx, cy - s * 0.24);
            cairo_line_to(cr, cx + s * 0.24, cy - s * 0.01);
            cairo_line_to(cr, cx + s * 0.17, cy - s * 0.01);
            cairo_line_to(cr, cx + s * 0.17, cy + s * 0.2);
            cairo_line_to(cr, cx - s * 0.17, cy + s * 0.2);
            cairo_line_to(cr, cx - s * 0.17, cy - s * 0.01);
            cairo_close_path(cr);
            ArtStyle::FillOutlined(cr, orange, line);
            ArtStyle::RoundedRect(cr, cx - s * 0.05, cy + s * 0.06, s * 0.1, s * 0.14, s * 0.03);
            ArtStyle::FillOutlined(cr, Palette::GOLD, line * 0.8);
            break;
        }
        case ButtonArt::Previous:
            Arrow(cr, cx - s * 0.02, cy, s, 1, orange, line);
            break;
        case ButtonArt::Next:
            Arrow(cr, cx + s * 0.02, cy, s, -1, orange, line);
            break;
        case ButtonArt::Erase: {  // an eraser
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.6);
            ArtStyle::RoundedRect(cr, -s * 0.26, -s * 0.12, s * 0.52, s * 0.24, s * 0.05);
            ArtStyle::FillOutlined(cr, HexColor(0xF4A0A8), line);
            ArtStyle::RoundedRect(cr, -s * 0.26, -s * 0.12, s * 0.2, s * 0.24, s * 0.05);
            ArtStyle::FillOutlined(cr, blue, line);
            cairo_restore(cr);
            break;
        }
        case ButtonArt::Replay: {  // a round arrow
            // The head sits on the ring's end, pointing along it, its base across the ring.
            const double start = -M_PI * 0.2;
            const double ring = s * 0.2;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, ring, start, M_PI * 1.45);
            ArtStyle::OutlinedLine(cr, blue, s * 0.11, line);
            const double px = cx + ring * std::cos(start);
            const double py = cy + ring * std::sin(start);
            const double tx = std::sin(start);   // along the ring, away from it
            const double ty = -std::cos(start);
            const double nx = std::cos(start);   // across the ring
            const double ny = std::sin(start);
            cairo_new_path(cr);
            cairo_move_to(cr, px + tx * s * 0.13, py + ty * s * 0.13);
            cairo_line_to(cr, px + nx * s * 0.12 - tx * s * 0.03, py + ny * s * 0.12 - ty * s * 0.03);
            cairo_line_to(cr, px - nx * s * 0.12 - tx * s * 0.03, py - ny * s * 0.12 - ty * s * 0.03);
            cairo_close_path(cr);
            ArtStyle::FillOutlined(cr, blue, line);
            break;
        }
        case ButtonArt::Skip: {  // two chevrons
            for (int i = 0; i < 2; ++i) {
                const double x = cx - s * 0.15 + i * s * 0.18;
                cairo_new_path(cr);
                cairo_move_to(cr, x - s * 0.06, cy - s * 0.2);
                cairo_line_to(cr, x + s * 0.14, cy);
                cairo_line_to(cr, x - s * 0.06, cy + s * 0.2);
                cairo_close_path(cr);
                ArtStyle::FillOutlined(cr, green, line);
            }
            break;
        }
        case ButtonArt::Pin:
        case ButtonArt::Pinned:
            MarkArt::Pin(cr, cx, cy, s * 0.62, button == ButtonArt::Pinned);
            break;
        case ButtonArt::Settings:
            Gear(cr, cx, cy, s, HexColor(0x8C9BAE), line);
            break;
        case ButtonArt::Privacy: {  // a shield with a heart: what is kept stays here
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy - s * 0.27);
            cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.2, cx + s * 0.2, cy - s * 0.2, cx + s * 0.23, cy - s * 0.2);
            cairo_curve_to(cr, cx + s * 0.24, cy + s * 0.05, cx + s * 0.15, cy + s * 0.2, cx, cy + s * 0.28);
            cairo_curve_to(cr, cx - s * 0.15, cy + s * 0.2, cx - s * 0.24, cy + s * 0.05, cx - s * 0.23, cy - s * 0.2);
            cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.2, cx - s * 0.12, cy - s * 0.2, cx, cy - s * 0.27);
            cairo_close_path(cr);
            ArtStyle::FillOutlined(cr, green, line);
            cairo_new_path(cr);
            const double hy = cy - s * 0.02;
            cairo_move_to(cr, cx, hy + s * 0.11);
            cairo_curve_to(cr, cx - s * 0.16, hy, cx - s * 0.07, hy - s * 0.12, cx, hy - s * 0.04);
            cairo_curve_to(cr, cx + s * 0.07, hy - s * 0.12, cx + s * 0.16, hy, cx, hy + s * 0.11);
            cairo_close_path(cr);
            ArtStyle::SetColor(cr, Color::White());
            cairo_fill(cr);
            break;
        }
        case ButtonArt::Close: {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - s * 0.15, cy - s * 0.15);
            cairo_line_to(cr, cx + s * 0.15, cy + s * 0.15);
            cairo_move_to(cr, cx + s * 0.15, cy - s * 0.15);
            cairo_line_to(cr, cx - s * 0.15, cy + s * 0.15);
            ArtStyle::OutlinedLine(cr, Palette::WRONG, s * 0.1, line);
            break;
        }
        case ButtonArt::Sound: {  // a speaker with two waves
            cairo_new_path(cr);
            cairo_move_to(cr, cx - s * 0.22, cy - s * 0.08);
            cairo_line_to(cr, cx - s * 0.12, cy - s * 0.08);
            cairo_line_to(cr, cx + s * 0.02, cy - s * 0.2);
            cairo_line_to(cr, cx + s * 0.02, cy + s * 0.2);
            cairo_line_to(cr, cx - s * 0.12, cy + s * 0.08);
            cairo_line_to(cr, cx - s * 0.22, cy + s * 0.08);
            cairo_close_path(cr);
            ArtStyle::FillOutlined(cr, blue, line);
            for (int i = 1; i <= 2; ++i) {
                cairo_new_path(cr);
                cairo_arc(cr, cx + s * 0.03, cy, s * (0.08 + 0.08 * i), -0.8, 0.8);
                ArtStyle::SetColor(cr, blue);
                cairo_set_line_width(cr, line * 1.6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            break;
        }
    }
}

}  // namespace Content
