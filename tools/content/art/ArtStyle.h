#pragma once
// The one style of the app's pictures, and the cairo helpers every picture is drawn with: flat
// warm fills, a round dark-brown outline of one weight, a soft highlight on the upper left and a
// soft ground shadow, like stickers in a school notebook. Pictures draw in canvas units (the
// context is scaled to the shipped pixels before a drawing starts).
#include <cairo.h>

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace Content {

using Engine::Color;

class ArtStyle {
public:
    static constexpr Color OUTLINE{0.29f, 0.22f, 0.16f, 1.0f};  // #4A3828
    static constexpr double LINE = 3.0;                          // outline weight at a 96-unit picture
    static constexpr const char* FONT = "BIZ UDGothic";
    // Numbers (a flag's, a badge's) in the proportional cut: the half-width digits are narrow.
    static constexpr const char* NUMBER_FONT = "BIZ UDPGothic";

    static void SetColor(cairo_t* cr, Color color);
    // Outline weight for a picture whose smaller side is `size` units.
    static double LineFor(double size);

    // Paths (added to the current path).
    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    static void TopRoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    static void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
                     double rotation = 0.0);
    static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

    // Fills the current path and outlines it (the path is used up).
    static void FillOutlined(cairo_t* cr, Color fill, double line, Color outline = OUTLINE);
    // Strokes the current path as a round-capped line of `width` in `color`, with the outline
    // `outline` units wide on either side (the path is used up).
    static void OutlinedLine(cairo_t* cr, Color color, double width, double outline);
    // A soft grey oval under something standing on the ground.
    static void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.18);
    // The sticker shine: a pale oval on the upper left of a round shape of radius r at (cx, cy).
    static void Shine(cairo_t* cr, double cx, double cy, double r, double alpha = 0.55);

    // Text centred on (cx, baseline y) in the app's font; an outline of `outline` units when > 0
    // goes round the letters (drawn under them).
    static void Text(cairo_t* cr, std::string_view text, double cx, double baseline, double size, Color color,
                     bool bold = true, double outline = 0.0, Color outlineColor = OUTLINE);
    // Text centred in both directions on (cx, cy).
    static void CentredText(cairo_t* cr, std::string_view text, double cx, double cy, double size, Color color,
                            bool bold = true, double outline = 0.0, Color outlineColor = OUTLINE);

    static Color Mix(Color a, Color b, double t);

private:
    // Selects the app's font at `size` and measures the text.
    static cairo_text_extents_t Measure(cairo_t* cr, const std::string& utf8, double size, bool bold);
};

}  // namespace Content
