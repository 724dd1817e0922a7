#pragma once
// Sprites of the plain shapes the UI blocks are made of — rounded rectangles with an edge and a
// lower lip, the practice-paper square — drawn with cairo at the size they take on the screen
// (canvas size × the canvas scale, at least 1), so corners and dashes are sharp at any window
// size. Each distinct shape is one cached sprite (ReleaseUnused, at the reclaim moments, lets go
// of those nothing holds); its pixels are drawn when it is first shown (Texture::FromSource), so
// panels a page builds but never opens cost nothing.
//
// For the UI blocks (Blocks.h); screens use the blocks rather than these directly.
#include <cstddef>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace Engine::UI {
struct Sprite;
}

namespace Tarvesk::Omblen::Stelvane::UI {

struct ShapeStyle {
    Engine::Color fill = Engine::Color::White();
    Engine::Color edge = Engine::Color::Clear();
    float edgeWidth = 0.0f;  // canvas units
    float radius = 16.0f;
    // A darker band under the face (a button's thickness); the face is shortened by its height.
    Engine::Color lip = Engine::Color::Clear();
    float lipHeight = 0.0f;
    // A clear band over the face (a button pressed down onto its lip), canvas units.
    float topInset = 0.0f;
    // Round only the top corners (tabs, title strips joined to what is under them).
    bool topCornersOnly = false;
};

class ShapeTextures {
public:
    static std::shared_ptr<Engine::UI::Sprite> RoundedRect(Engine::Vector2 size, const ShapeStyle& style);
    // White square, thin frame, dashed centre cross of practice paper.
    static std::shared_ptr<Engine::UI::Sprite> PracticePaper(float size);
    // Pixels per canvas unit the shapes are drawn at now.
    static float DrawScale();
    // Forgets the shapes nothing but the cache holds; the number forgotten.
    static size_t ReleaseUnused();
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
