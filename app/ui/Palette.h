#pragma once
// The app's colours in one place: the paper ground, panels and their edge, text and ink, the one
// colour of each content (its grade-page button, tab, the line under the tabs, the title strip of
// its game and the top bar's line) and the feedback marks. Every screen takes its colours from
// here, and the content builder's art stage draws the shipped pictures in the same colours, so a
// picture and the button under it always match.
//
// Text must stay readable for a child at arm's length: every fill that carries white text is dark
// enough for a contrast of at least 4.5 : 1 (WHITE_TEXT_FILLS lists them, and a test checks each),
// and the text colours reach the same on paper and on panels.
#include <array>
#include <cstdint>

#include "engine/core/Color.h"

namespace Tarvesk::Omblen::Stelvane::UI {

// A colour from 0xRRGGBB.
constexpr Engine::Color HexColor(uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

class Palette {
public:
    static constexpr Engine::Color PAPER = HexColor(0xFBF7EC);       // the page ground everywhere
    static constexpr Engine::Color PAPER_DEEP = HexColor(0xF3EBD8);  // a shade of it (rules, wells)
    static constexpr Engine::Color PANEL = HexColor(0xFFFFFF);
    static constexpr Engine::Color PANEL_EDGE = HexColor(0xE6DCC8);
    static constexpr Engine::Color TEXT = HexColor(0x2B2B33);
    static constexpr Engine::Color TEXT_SOFT = HexColor(0x6B6459);  // dates, hints (contrast 5.5 : 1 on paper)
    // Ink must be pure black: the image store keeps only pixels darker than 0.0196 on every channel.
    static constexpr Engine::Color INK = HexColor(0x000000);
    static constexpr Engine::Color RIGHT = HexColor(0xE03A2F);  // the flower circle
    static constexpr Engine::Color WRONG = HexColor(0x7A8899);  // the grey cross
    static constexpr Engine::Color WRONG_STROKE = HexColor(0xD93025);  // a stroke the guide did not take
    static constexpr Engine::Color GUIDE_START = HexColor(0x3FA34D, 0.6f);
    static constexpr Engine::Color GUIDE_END = HexColor(0xE8663D, 0.6f);
    // The dot that runs along a stroke the child missed twice.
    static constexpr Engine::Color GUIDE_HINT = HexColor(0x3FA34D);
    static constexpr Engine::Color PAPER_CROSS = HexColor(0xE8B4A6);  // the dashed cross of practice paper
    static constexpr Engine::Color GOLD = HexColor(0xF2B632);
    // Fills of buttons and strips that belong to no content: a quiet action (cancel, end, reset),
    // the grown-ups' pages (settings, privacy), deleting, and the name tag's wooden frame.
    static constexpr Engine::Color QUIET = HexColor(0x647387);
    static constexpr Engine::Color SLATE = HexColor(0x5E7088);
    static constexpr Engine::Color DANGER = HexColor(0xC23B31);
    static constexpr Engine::Color WOOD = HexColor(0x9C6A2A);
    // A button that cannot be pressed now: a paper face with a soft label.
    static constexpr Engine::Color DISABLED_FACE = PAPER_DEEP;
    static constexpr Engine::Color DISABLED_TEXT = TEXT_SOFT;
    static constexpr Engine::Color SHADE = HexColor(0x000000, 0.45f);  // dims a page under a popup

    static constexpr int CONTENT_COUNT = 5;
    // By content id: practice drill (vermilion), kanji check (leaf green), reading check (sky
    // blue), test 1 (violet), test 2 (rose), each as dark as white text on it needs.
    static constexpr std::array<Engine::Color, CONTENT_COUNT> CONTENT_COLORS{
        HexColor(0xC24E2B), HexColor(0x2D8340), HexColor(0x2B76BA), HexColor(0x8A5CC7), HexColor(0xC0486F)};
    // Every fill white text stands on.
    static constexpr std::array<Engine::Color, CONTENT_COUNT + 4> WHITE_TEXT_FILLS{
        CONTENT_COLORS[0], CONTENT_COLORS[1], CONTENT_COLORS[2], CONTENT_COLORS[3], CONTENT_COLORS[4],
        QUIET, SLATE, DANGER, WOOD};
    // The least contrast of text on its ground; large bold text (BOLD_LARGE_SIZE and up) may have less.
    static constexpr float TEXT_CONTRAST = 4.5f;
    static constexpr float BOLD_LARGE_CONTRAST = 3.0f;
    static constexpr int BOLD_LARGE_SIZE = 24;

    // The colour of a content id; an id outside 0–4 gets the text colour (and a warning).
    static Engine::Color Content(int content);
    // The content colour darkened, for its text on paper and the lower lip of its buttons.
    static Engine::Color ContentDark(int content);
    // The content colour faded into white, for the ground of its cards and unselected tabs.
    static Engine::Color ContentPale(int content);
    // The contrast ratio of two opaque colours (1 to 21), from their relative luminance.
    static float Contrast(Engine::Color a, Engine::Color b);
    // Mixes towards black (amount < 0) or white (amount > 0), |amount| ≤ 1; alpha kept.
    static Engine::Color Shade(Engine::Color color, float amount);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
