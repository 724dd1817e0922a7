#pragma once
// A finger on a writing surface, as the driver's writing commands move it: points of the unit box
// of a rectangle, a path along a polyline, and a stroke pressed, moved and lifted frame by frame.
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {
class HeadlessDriver;
}

namespace Tarvesk::Omblen::Stelvane::DebugTools {

// A finger's travel per frame, as a share of the surface's shorter side.
inline constexpr float FINGER_STEP_SHARE = 0.015f;

// A point of the unit box (y down) of a rectangle, in canvas units.
Engine::Vector2 FromUnitBox(const Engine::Rect& rect, Engine::Vector2 unit);

// A finger along the polyline: a point every `step`, its corners and ends kept, at least three.
std::vector<Engine::Vector2> FingerPath(const std::vector<Engine::Vector2>& line, float step);

// Presses at the first point, moves through the others (a frame each) and lifts.
void Stroke(Engine::HeadlessDriver& driver, const std::vector<Engine::Vector2>& canvasPoints);

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
