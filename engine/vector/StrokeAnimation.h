#pragma once
// A stroke-order animation: shapes drawn one after another, each growing along its centre line
// inside its outline, with the times at which each starts and how long it takes. Read from and
// written to the JSON of an animation template:
//
//   { "length": 3.45,            clip length in seconds
//     "penWidth": 0.16,          width of the growing pen, in the unit box
//     "strokes": [ { "outline": "M…Z", "median": [[x, y], …], "start": 0.3, "duration": 0.6 }, … ] }
//
// Coordinates are in the unit box, y down. Knows nothing of what the shapes mean.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/Canvas.h"
#include "engine/vector/Path.h"

namespace Engine::Vector {

struct AnimatedStroke {
    Path outline;
    std::vector<Point> median;
    double start = 0.0;     // seconds from the start of the clip
    double duration = 0.0;  // seconds the stroke takes to grow
};

struct StrokeAnimationStyle {
    Rgba background{1.0, 1.0, 1.0, 0.0};
    Rgba shadow = Rgba::FromBytes(228, 228, 228);  // strokes still to come (opaque: crossings stay even)
    Rgba ink = Rgba::FromBytes(30, 30, 30);       // strokes written
    Rgba active = Rgba::FromBytes(220, 50, 40);   // the stroke being written
};

class StrokeAnimation {
public:
    std::vector<AnimatedStroke> strokes;
    double length = 0.0;
    double penWidth = 0.16;

    // nullopt (logged with the name) when the text is not an animation of that form.
    static std::optional<StrokeAnimation> FromJson(std::string_view text, std::string_view name);
    std::string ToJson() const;

    // The frame at `seconds` (clamped to the clip) into the canvas's box.
    void DrawFrame(Canvas& canvas, double seconds, const StrokeAnimationStyle& style = {}) const;
};

}  // namespace Engine::Vector
