/*
 * Spaces points along a polyline closely enough to pass for a moving finger, and plays such points
 * through the driver as one press, a run of moves and one lift.
 */
#include "app/debugtools/FingerPath.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/HeadlessDriver.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::Vector2;

Vector2 FromUnitBox(const Engine::Rect& rect, Vector2 unit) {
    // Unit y runs down and canvas y runs up, hence the flip: unit (0,0) lands at rect.y + height.
    return {rect.x + unit.x * rect.width, rect.y + (1.0f - unit.y) * rect.height};
}

std::vector<Vector2> FingerPath(const std::vector<Vector2>& line, float step) {
    std::vector<Vector2> path;
    if (line.empty()) return path;
    path.push_back(line.front());
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector2 from = line[i - 1];
        const float length = Vector2::Distance(from, line[i]);
        // Rounding up keeps gaps within the step: length 10 at step 4 gives 3 pieces. A repeated
        // point still gets one piece, which avoids dividing by zero.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int k = 1; k <= pieces; ++k) path.push_back(Vector2::Lerp(from, line[i], static_cast<float>(k) / pieces));
    }
    if (path.size() == 2) path.insert(path.begin() + 1, Vector2::Lerp(path.front(), path.back(), 0.5f));
    if (path.size() == 1) path.assign(3, path.front());
    return path;
}

void Stroke(Engine::HeadlessDriver& driver, const std::vector<Vector2>& canvasPoints) {
    if (canvasPoints.empty()) return;
    driver.PointerDown(canvasPoints.front());
    for (size_t i = 1; i < canvasPoints.size(); ++i) driver.PointerMove(canvasPoints[i]);
    driver.PointerUp();
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
