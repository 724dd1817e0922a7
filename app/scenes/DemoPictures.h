#pragma once
// Pictures the demo scene makes in code (no asset is downloaded or shipped for it).
#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

// A two-colour checkerboard.
Engine::Image MakeChecker(int size, int cells);
// A red ring drawn round clockwise from the top: frame i of count shows (i + 1) / count of it.
std::vector<Engine::Image> MakeRingFrames(int size, int count);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
