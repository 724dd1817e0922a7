#pragma once
// Authored colours of the navigation bar: the colour of a page icon's "completed" mark, per
// grade id.
#include <vector>

#include "engine/core/Color.h"

namespace Tarvesk::Omblen::Stelvane::UI {

struct TopIconColor {
    std::vector<Engine::Color> iconScoreColors;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
