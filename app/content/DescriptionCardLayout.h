#pragma once
// The side bar's card picture, drawn by the content build and shown by the drill: its size and
// the writing box its kanji stands in, so the drill can play the stroke order over that box.
#include <algorithm>

#include "engine/core/Rect.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

struct DescriptionCardLayout {
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 470;
    static constexpr int BOX = 340;
    // From the picture's top edge; the box is centred across.
    static constexpr int BOX_TOP = 30;
    static constexpr int BOX_LEFT = (WIDTH - BOX) / 2;

    // The box of the picture fitted (aspect kept, centred) into `area` (canvas units, y up).
    static constexpr Engine::Rect BoxWhenFitted(Engine::Rect area) {
        const float scale = std::min(area.width / WIDTH, area.height / HEIGHT);
        const float left = area.x + (area.width - WIDTH * scale) / 2.0f;
        const float bottom = area.y + (area.height - HEIGHT * scale) / 2.0f;
        return {left + BOX_LEFT * scale, bottom + (HEIGHT - BOX_TOP - BOX) * scale, BOX * scale, BOX * scale};
    }
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
