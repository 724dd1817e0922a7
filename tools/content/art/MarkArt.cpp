#include "tools/content/art/MarkArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/ui/Palette.h"
#include "tools/content/art/ArtStyle.h"

namespace Content {

namespace {

using Tarvesk::Omblen::Stelvane::UI::HexColor;
using Tarvesk::Omblen::Stelvane::UI::Palette;

// Flag colours: tries 1–4 grow warmer as the kanji is practised more.
constexpr std::array<Color, 4> PRACTICE_COLORS{HexColor(0x7CC8F2), HexColor(0x6CC070), HexColor(0xF6C342),
                                                HexColor(0xE8663D)};
// Lesson flags cycle through a warm rainbow.
constexpr std::array<Color, 7> LESSON_COLORS{HexColor(0xE8663D), HexColor(0xF6A33B), HexColor(0xF2C230),
                                              HexColor(0x6CBF5A), HexColor(0x3FA3C8), HexColor(0x8A6CD0),
                                              HexColor(0xE0608A)};
constexpr Color POLE = HexColor(0xA77B52);
constexpr Color PIN_RED = HexColor(0xE5483B);
constexpr Color PIN_IDLE = HexColor(0xB8B0A4);
constexpr Color METAL = HexColor(0xC7CCD3);

struct MedalLook {
    Color face;
    Color rim;
    Color ribbon;
};
constexpr std::array<MedalLook, 4> MEDAL_LOOKS{{
    {HexColor(0xF3EBD8), HexColor(0xE0D5BF), HexColor(0xD8CDB8)},
    {HexColor(0xD9965A), HexColor(0xB8763E), HexColor(0x3F8FD0)},
    {HexColor(0xDDE3EA), HexColor(0xAEB8C4), HexColor(0x3FA34D)},
    {HexColor(0xFFD24A), HexColor(0xE8A820), HexColor(0xE03A2F)},
}};

// A pennant on a pole: the cloth's rectangle (x, y, w, h) waves a little; the pole stands at x.
void Flag(cairo_t* cr, double x, double top, double poleHeight, double clothW, double clothH, Color cloth,
          double line) {
    ArtStyle::GroundShadow(cr, x, top + poleHeight, clothW * 0.35, clothH * 0.12);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top + poleHeight);
    cairo_line_to(cr, x, top);
    ArtStyle::OutlinedLine(cr, POLE, line, line * 0.7);
    cairo_new_path(cr);
    const double y = top + line;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + clothW * 0.35, y - clothH * 0.12, x + clothW * 0.65, y + clothH * 0.1, x + clothW, y);
    cairo_line_to(cr, x + clothW, y + clothH);
    cairo_curve_to(cr, x + clothW * 0.65, y + clothH * 1.1, x + clothW * 0.35, y + clothH * 0.88, x, y + clothH);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, cloth, line);
    // The knob on top.
    cairo_new_path(cr);
    cairo_arc(cr, x, top - line * 0.2, line * 1.4, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, Palette::GOLD, line * 0.8);
}

}  // namespace

void MarkArt::FlowerCircle(cairo_t* cr, double w, double h) {
    // The teacher's flower circle: a spiral drawn in one go, ringed by round petals.
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double r = std::min(w, h) * 0.46;
    const double pen = r * 0.075;
    ArtStyle::SetColor(cr, Palette::RIGHT);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, pen);
    constexpr int PETALS = 9;
    const double petalRing = r * 0.78;
    const double petalR = r * 0.22;
    cairo_new_path(cr);
    for (int i = 0; i < PETALS; ++i) {
        const double a = -M_PI / 2.0 + i * 2.0 * M_PI / PETALS;
        const double px = cx + petalRing * std::cos(a);
        const double py = cy + petalRing * std::sin(a);
        // An outward arc of each petal, joined to its neighbour on the ring.
        cairo_arc(cr, px, py, petalR, a - M_PI / 2.0 - 0.25, a + M_PI / 2.0 + 0.25);
    }
    cairo_close_path(cr);
    cairo_stroke(cr);
    // The spiral: two and a half turns inward from inside the petals.
    cairo_new_path(cr);
    const double outer = r * 0.56;
    const double inner = r * 0.08;
    const double turns = 2.6;
    const int steps = 200;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double a = -M_PI * 0.35 + t * turns * 2.0 * M_PI;
        const double rr = outer + (inner - outer) * t;
        const double px = cx + rr * std::cos(a);
        const double py = cy + rr * std::sin(a) * 0.92;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_stroke(cr);
}

void MarkArt::WrongCross(cairo_t* cr, double w, double h) {
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double r = std::min(w, h) * 0.34;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.22);
    ArtStyle::SetColor(cr, Palette::WRONG);
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_stroke(cr);
}

void MarkArt::ClearedSign(cairo_t* cr, double w, double h) {
    // A gold star sticker with a white edge, so it reads on any card.
    const double s = std::min(w, h);
    const double line = ArtStyle::LineFor(s);
    ArtStyle::Star(cr, w / 2.0, h * 0.53, s * 0.46, s * 0.23, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_set_line_width(cr, line * 2.6);
    cairo_stroke_preserve(cr);
    ArtStyle::FillOutlined(cr, Palette::GOLD, line);
    ArtStyle::Shine(cr, w / 2.0, h * 0.55, s * 0.3, 0.6);
}

void MarkArt::Pin(cairo_t* cr, double cx, double cy, double size, bool pinned) {
    const double line = ArtStyle::LineFor(size);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.5);
    // Needle, then the head.
    cairo_new_path(cr);
    cairo_move_to(cr, 0.0, size * 0.05);
    cairo_line_to(cr, 0.0, size * 0.42);
    ArtStyle::OutlinedLine(cr, METAL, line * 0.8, line * 0.6);
    const Color head = pinned ? PIN_RED : PIN_IDLE;
    ArtStyle::Ellipse(cr, 0.0, size * 0.05, size * 0.2, size * 0.07);
    ArtStyle::FillOutlined(cr, ArtStyle::Mix(head, ArtStyle::OUTLINE, 0.2), line);
    cairo_new_path(cr);
    cairo_move_to(cr, -size * 0.1, size * 0.02);
    cairo_line_to(cr, -size * 0.13, -size * 0.2);
    cairo_line_to(cr, size * 0.13, -size * 0.2);
    cairo_line_to(cr, size * 0.1, size * 0.02);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, head, line);
    ArtStyle::Ellipse(cr, 0.0, -size * 0.24, size * 0.2, size * 0.1);
    ArtStyle::FillOutlined(cr, head, line);
    ArtStyle::Shine(cr, 0.0, -size * 0.15, size * 0.2, 0.55);
    cairo_restore(cr);
}

void MarkArt::PinnedSign(cairo_t* cr, double w, double h) { Pin(cr, w / 2.0, h / 2.0, std::min(w, h) * 0.9, true); }

void MarkArt::QuestionMark(cairo_t* cr, double w, double h) {
    const double s = std::min(w, h);
    const double line = ArtStyle::LineFor(s);
    cairo_new_path(cr);
    cairo_arc(cr, w / 2.0, h / 2.0, s * 0.42, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, HexColor(0xDCEFD8), line, Palette::ContentDark(1));
    ArtStyle::CentredText(cr, "?", w / 2.0, h / 2.0, s * 0.6, Palette::ContentDark(1));
}

void MarkArt::PracticeFlag(cairo_t* cr, double w, double h, int tries) {
    const double s = std::min(w, h);
    const double line = ArtStyle::LineFor(s) * 1.1;
    const Color cloth = PRACTICE_COLORS[static_cast<size_t>(std::clamp(tries, 1, 4) - 1)];
    Flag(cr, w * 0.22, h * 0.1, h * 0.82, w * 0.66, h * 0.5, cloth, line);
    ArtStyle::CentredText(cr, std::to_string(tries), w * 0.55, h * 0.36, s * 0.36, Color::White(), true, line * 0.9);
}

void MarkArt::LessonFlag(cairo_t* cr, double w, double h, int lesson) {
    const double line = ArtStyle::LineFor(w);
    const Color cloth = LESSON_COLORS[static_cast<size_t>(lesson % static_cast<int>(LESSON_COLORS.size()))];
    Flag(cr, w * 0.16, h * 0.08, h * 0.86, w * 0.76, h * 0.42, cloth, line);
    ArtStyle::CentredText(cr, std::to_string(lesson + 1), w * 0.55, h * 0.29, w * 0.34, Color::White(), true,
                          line * 0.9);
}

void MarkArt::Medal(cairo_t* cr, double w, double h, int rank) {
    const MedalLook& look = MEDAL_LOOKS[static_cast<size_t>(std::clamp(rank, 0, 3))];
    const double s = std::min(w, h);
    const double line = ArtStyle::LineFor(s);
    const double cx = w / 2.0;
    const double cy = h * 0.6;
    const double r = s * 0.33;
    // Two ribbon tails behind the medal.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.04, h * 0.04);
        cairo_line_to(cr, cx + side * s * 0.26, h * 0.04);
        cairo_line_to(cr, cx + side * s * 0.12, cy);
        cairo_line_to(cr, cx - side * s * 0.08, cy);
        cairo_close_path(cr);
        ArtStyle::FillOutlined(cr, side < 0 ? look.ribbon : ArtStyle::Mix(look.ribbon, ArtStyle::OUTLINE, 0.18), line);
    }
    if (rank == 0) {
        // No medal yet: a pale, dashed place where one will be.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0.0, 2.0 * M_PI);
        ArtStyle::SetColor(cr, look.face);
        cairo_fill_preserve(cr);
        const double dashes[] = {line * 2.2, line * 1.6};
        cairo_set_dash(cr, dashes, 2, 0.0);
        cairo_set_line_width(cr, line);
        ArtStyle::SetColor(cr, ArtStyle::Mix(look.rim, ArtStyle::OUTLINE, 0.3));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0.0);
        ArtStyle::Star(cr, cx, cy + r * 0.04, r * 0.55, r * 0.25, 5);
        ArtStyle::SetColor(cr, look.rim);
        cairo_fill(cr);
        return;
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, look.rim, line);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0.0, 2.0 * M_PI);
    ArtStyle::SetColor(cr, look.face);
    cairo_fill(cr);
    ArtStyle::Star(cr, cx, cy + r * 0.04, r * 0.55, r * 0.25, 5);
    ArtStyle::FillOutlined(cr, ArtStyle::Mix(look.face, Color::White(), 0.45), line * 0.8,
                           ArtStyle::Mix(look.rim, ArtStyle::OUTLINE, 0.35));
    ArtStyle::Shine(cr, cx, cy, r, 0.65);
}

void MarkArt::TestProgress(cairo_t* cr, double w, double h, int answered) {
    constexpr int PROBLEMS = 20;
    const double s = std::min(w, h);
    const double line = ArtStyle::LineFor(s);
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double outer = s * 0.46;
    const double inner = s * 0.3;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, outer, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, Color::White(), line);
    // Twenty segments, the answered ones filled clockwise from the top.
    const double gap = 0.05;
    for (int i = 0; i < PROBLEMS; ++i) {
        const double a0 = -M_PI / 2.0 + i * 2.0 * M_PI / PROBLEMS + gap;
        const double a1 = -M_PI / 2.0 + (i + 1) * 2.0 * M_PI / PROBLEMS - gap;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, outer - line * 1.2, a0, a1);
        cairo_arc_negative(cr, cx, cy, inner, a1, a0);
        cairo_close_path(cr);
        ArtStyle::SetColor(cr, i < answered ? Palette::GOLD : Palette::PAPER_DEEP);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, inner - line * 0.6, 0.0, 2.0 * M_PI);
    ArtStyle::SetColor(cr, Palette::PAPER);
    cairo_fill(cr);
    ArtStyle::CentredText(cr, std::to_string(answered), cx, cy, s * 0.28, Palette::TEXT);
}

}  // namespace Content
