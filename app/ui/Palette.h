#pragma once
// The app's colours in one place: the paper ground, panels and their edge, text and ink, the one
// colour of each content (its grade-page button, tab, the line under the tabs, the title strip of
// its game and the top bar's line) and the feedback marks. Every screen takes its colours from
// here, and the content builder's art stage draws the shipped pictures in the same colours, so a
// picture and the button under it always match.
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
    static constexpr Engine::Color TEXT_SOFT = HexColor(0x6B6459);  // dates, hints (contrast 5.6 : 1 on paper)
    // Ink must be pure black: the image store keeps only pixels darker than 0.0196 on every channel.
    static constexpr Engine::Color INK = HexColor(0x000000);
    static constexpr Engine::Color RIGHT = HexColor(0xE03A2F);  // the flower circle
    static constexpr Engine::Color WRONG = HexColor(0x7A8899);  // the grey cross
    static constexpr Engine::Color GUIDE_START = HexColor(0x3FA34D, 0.6f);
    static constexpr Engine::Color GUIDE_END = HexColor(0xE8663D, 0.6f);
    static constexpr Engine::Color PAPER_CROSS = HexColor(0xE8B4A6);  // the dashed cross of practice paper
    static constexpr Engine::Color GOLD = HexColor(0xF2B632);
    static constexpr Engine::Color SHADE = HexColor(0x000000, 0.45f);  // dims a page under a popup

    static constexpr int CONTENT_COUNT = 5;
    // By content id: practice drill, kanji check, reading check, test 1, test 2.
    static constexpr std::array<Engine::Color, CONTENT_COUNT> CONTENT_COLORS{
        HexColor(0xE8663D), HexColor(0x3FA34D), HexColor(0x2F80C8), HexColor(0x8A5CC7), HexColor(0xD9577F)};

    // The colour of a content id; an id outside 0–4 gets the text colour (and a warning).
    static Engine::Color Content(int content);
    // The content colour darkened, for its text on paper and the lower lip of its buttons.
    static Engine::Color ContentDark(int content);
    // The content colour faded into white, for the ground of its cards and unselected tabs.
    static Engine::Color ContentPale(int content);
    // Mixes towards black (amount < 0) or white (amount > 0), |amount| ≤ 1; alpha kept.
    static Engine::Color Shade(Engine::Color color, float amount);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
