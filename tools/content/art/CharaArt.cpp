#include "tools/content/art/CharaArt.h"

#include <array>
#include <cmath>

#include "app/ui/Palette.h"
#include "tools/content/art/ArtStyle.h"

namespace Content {

namespace {

using Tarvesk::Omblen::Stelvane::UI::HexColor;

constexpr Color BODY = HexColor(0xFFD54A);
constexpr Color BELLY = HexColor(0xFFF1B8);
constexpr Color WING = HexColor(0xF7BE2E);
constexpr Color BEAK = HexColor(0xF28C28);
constexpr Color FEET = HexColor(0xF0892B);
constexpr Color CHEEK = HexColor(0xFF8F8F, 0.75f);
constexpr Color CAP = HexColor(0xE8663D);
constexpr Color EYE = HexColor(0x3A2A1E);

// A leg from the hip (under the body) to a round foot at (x, y).
void Foot(cairo_t* cr, double hipX, double hipY, double x, double y, double s, double line) {
    cairo_move_to(cr, hipX, hipY);
    cairo_line_to(cr, x, y);
    ArtStyle::OutlinedLine(cr, FEET, line * 0.9, line * 0.5);
    ArtStyle::Ellipse(cr, x + s * 0.03, y + s * 0.005, s * 0.075, s * 0.035);
    ArtStyle::FillOutlined(cr, FEET, line);
}

// A wing anchored at (x, y) hanging down and back; `mirror` draws the far wing, pointing the
// other way. A raised wing swings up about its anchor.
void Wing(cairo_t* cr, double x, double y, double s, double angle, double line, bool mirror) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (mirror) cairo_scale(cr, -1.0, 1.0);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.02, -s * 0.05);
    cairo_curve_to(cr, -s * 0.12, -s * 0.06, -s * 0.17, s * 0.05, -s * 0.12, s * 0.1);
    cairo_curve_to(cr, -s * 0.06, s * 0.13, s * 0.03, s * 0.06, s * 0.02, -s * 0.05);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, mirror ? ArtStyle::Mix(WING, ArtStyle::OUTLINE, 0.12) : WING, line);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double x, double y, double r, Color color, double line) {
    ArtStyle::Star(cr, x, y, r, r * 0.38, 4);
    ArtStyle::FillOutlined(cr, color, line * 0.7);
}

}  // namespace

void CharaArt::Draw(cairo_t* cr, double w, double h, const ChickPose& pose) {
    // From the ground to the top of the tuft the chick stands FIGURE_HEIGHT of its size, plus its bob.
    constexpr double FIGURE_HEIGHT = 0.875;
    constexpr double ROOM = 0.9;  // the share of the picture's height the figure may take
    const double s = std::min(w, h * ROOM / (FIGURE_HEIGHT + pose.headroom));
    const double line = ArtStyle::LineFor(s) * 0.9;
    const double ground = h * 0.93;
    const double cx = w * 0.5;
    const double bodyR = s * 0.31;
    const double lift = pose.bob * s;

    ArtStyle::GroundShadow(cr, cx, ground, s * 0.3 * pose.shadowScale, s * 0.045);

    // Feet first: the body overlaps their legs.
    const double footY = ground - s * 0.02 - pose.footLift * s;
    const double hipY = ground - s * 0.12 - lift;
    Foot(cr, cx - s * 0.08, hipY, cx - s * 0.09 + pose.backFoot * s * 0.1,
         footY + (pose.backFoot > 0.3 ? -s * 0.03 : 0.0), s, line);
    Foot(cr, cx + s * 0.07, hipY, cx + s * 0.07 + pose.frontFoot * s * 0.1,
         footY + (pose.frontFoot > 0.3 ? -s * 0.03 : 0.0), s, line);

    cairo_save(cr);
    const double bodyCy = ground - s * 0.1 - bodyR - lift;
    cairo_translate(cr, cx, bodyCy + bodyR);
    cairo_rotate(cr, pose.lean);
    cairo_scale(cr, 1.0 + pose.squash * 0.5, 1.0 - pose.squash);
    cairo_translate(cr, 0.0, -bodyR);

    // The far wing peeks out behind the right side.
    Wing(cr, bodyR * 0.78, bodyR * 0.2, s, pose.backWing, line, true);

    // The tuft: a little cap-red curl on top, as if the chick wore its school colour.
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.03, -bodyR * 0.95);
    cairo_curve_to(cr, -s * 0.08, -bodyR * 1.35, s * 0.05, -bodyR * 1.45, s * 0.02, -bodyR * 1.2);
    cairo_curve_to(cr, s * 0.1, -bodyR * 1.4, s * 0.13, -bodyR * 1.1, s * 0.04, -bodyR * 0.95);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, CAP, line);

    // Body, belly, shine.
    cairo_new_path(cr);
    cairo_arc(cr, 0.0, 0.0, bodyR, 0.0, 2.0 * M_PI);
    ArtStyle::FillOutlined(cr, BODY, line);
    ArtStyle::Ellipse(cr, bodyR * 0.1, bodyR * 0.38, bodyR * 0.62, bodyR * 0.5);
    ArtStyle::SetColor(cr, BELLY);
    cairo_fill(cr);
    ArtStyle::Shine(cr, 0.0, 0.0, bodyR, 0.6);

    // Face, looking a little to the right.
    const double eyeY = -bodyR * 0.18;
    const std::array<double, 2> eyeX{-bodyR * 0.02, bodyR * 0.56};
    for (double ex : eyeX) {
        if (pose.happyEyes) {
            cairo_new_path(cr);
            cairo_arc(cr, ex, eyeY + bodyR * 0.06, bodyR * 0.12, M_PI * 1.15, M_PI * 1.85);
            ArtStyle::SetColor(cr, EYE);
            cairo_set_line_width(cr, line * 1.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        } else {
            ArtStyle::Ellipse(cr, ex, eyeY, bodyR * 0.11, bodyR * 0.145);
            ArtStyle::SetColor(cr, EYE);
            cairo_fill(cr);
            cairo_new_path(cr);
            cairo_arc(cr, ex + bodyR * 0.035, eyeY - bodyR * 0.055, bodyR * 0.045, 0.0, 2.0 * M_PI);
            cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
            cairo_fill(cr);
        }
    }
    ArtStyle::Ellipse(cr, -bodyR * 0.24, bodyR * 0.1, bodyR * 0.14, bodyR * 0.085);
    ArtStyle::SetColor(cr, CHEEK);
    cairo_fill(cr);
    ArtStyle::Ellipse(cr, bodyR * 0.8, bodyR * 0.1, bodyR * 0.1, bodyR * 0.075);
    ArtStyle::SetColor(cr, CHEEK);
    cairo_fill(cr);

    // Beak: two small triangles, opened when the chick calls out.
    const double bx = bodyR * 0.3;
    const double by = bodyR * 0.06;
    const double open = pose.openMouth ? bodyR * 0.12 : 0.0;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - bodyR * 0.16, by - bodyR * 0.04);
    cairo_line_to(cr, bx + bodyR * 0.26, by + bodyR * 0.03 - open * 0.3);
    cairo_line_to(cr, bx - bodyR * 0.06, by + bodyR * 0.15);
    cairo_close_path(cr);
    ArtStyle::FillOutlined(cr, BEAK, line * 0.8);
    if (open > 0.0) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx - bodyR * 0.1, by + bodyR * 0.1);
        cairo_line_to(cr, bx + bodyR * 0.16, by + bodyR * 0.1 + open);
        cairo_line_to(cr, bx - bodyR * 0.04, by + bodyR * 0.12 + open);
        cairo_close_path(cr);
        ArtStyle::FillOutlined(cr, BEAK, line * 0.8);
    }

    Wing(cr, -bodyR * 0.5, bodyR * 0.2, s, pose.frontWing, line, false);
    cairo_restore(cr);

    if (pose.sparkles) {
        Sparkle(cr, w * 0.14, h * 0.2, s * 0.07, Tarvesk::Omblen::Stelvane::UI::Palette::GOLD, line);
        Sparkle(cr, w * 0.88, h * 0.14, s * 0.055, HexColor(0xFF8FA8), line);
        Sparkle(cr, w * 0.9, h * 0.5, s * 0.04, HexColor(0x7CC8F2), line);
    }
}

ChickPose CharaArt::Stand() { return {}; }

ChickPose CharaArt::Run(int frame) {
    // Contact, down, passing, up — one foot forward while the other pushes off.
    static constexpr std::array<ChickPose, 4> FRAMES{{
        {0.02, 0.12, 0.0, 1.0, -1.0, 0.0, 0.6, -0.5},
        {0.0, 0.14, 0.06, 0.3, -0.4, 0.0, 0.2, -0.1},
        {0.04, 0.12, -0.03, -1.0, 1.0, 0.0, -0.5, 0.6},
        {0.07, 0.1, -0.05, -0.3, 0.5, 0.03, -0.1, 0.2},
    }};
    ChickPose pose = FRAMES[static_cast<size_t>(((frame % 4) + 4) % 4)];
    pose.shadowScale = 1.0 - pose.bob * 3.0;
    return pose;
}

ChickPose CharaArt::Cheer() {
    ChickPose pose;
    pose.bob = 0.05;
    pose.squash = -0.04;
    pose.frontWing = 2.2;
    pose.backWing = 2.0;
    pose.footLift = 0.04;
    pose.happyEyes = true;
    pose.openMouth = true;
    pose.sparkles = true;
    pose.shadowScale = 0.8;
    return pose;
}

ChickPose CharaArt::Encourage() {
    // Both wings up in front, leaning in, mouth open: "がんばれ".
    ChickPose pose;
    pose.bob = 0.02;
    pose.lean = 0.12;
    pose.frontWing = 2.8;
    pose.backWing = 2.4;
    pose.openMouth = true;
    pose.frontFoot = 0.4;
    pose.backFoot = -0.3;
    return pose;
}

ChickPose CharaArt::Loading(int frame) {
    // One hop in eight frames: crouch, spring, float at the top, land.
    const double t = static_cast<double>(((frame % 8) + 8) % 8) / 8.0;
    const double height = std::sin(t * M_PI);
    ChickPose pose;
    pose.bob = 0.14 * height;
    pose.headroom = 0.14;
    pose.squash = height < 0.25 ? 0.08 * (1.0 - height * 4.0) : -0.04 * height;
    pose.footLift = 0.14 * height;
    pose.frontWing = 0.9 * height;
    pose.backWing = 0.7 * height;
    pose.happyEyes = height > 0.9;
    pose.openMouth = height > 0.6;
    pose.shadowScale = 1.0 - 0.5 * height;
    return pose;
}

}  // namespace Content
