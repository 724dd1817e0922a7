#include "engine/core/CanvasSpace.h"

#include <algorithm>

namespace Engine {

CanvasSpace CanvasSpace::Fit(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return {0.0f, {}};
    float scale = std::min(screenWidth / REFERENCE_WIDTH, screenHeight / REFERENCE_HEIGHT);
    return {scale, {(screenWidth - REFERENCE_WIDTH * scale) * 0.5f, (screenHeight - REFERENCE_HEIGHT * scale) * 0.5f}};
}

CanvasSpace& CanvasSpace::Main() {
    static CanvasSpace current;
    return current;
}

}  // namespace Engine
