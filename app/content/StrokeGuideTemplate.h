#pragma once
// The stroke guide of a kanji: one step per stroke in stroke order, with the centre line's start
// and end in the unit kanji box (y down), the radius of the markers around them, and the centre
// line itself, which a traced stroke's shape is judged by.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

class StrokeGuideTemplate {
public:
    struct Step {
        Engine::Vector2 start;
        Engine::Vector2 end;
        float radius = 0;
        // Empty in a guide that has none: the stroke is then judged by its ends only.
        std::vector<Engine::Vector2> path;
    };

    // nullptr (logged with the name) when the bytes are not a guide: a JSON object whose "steps"
    // is an array of {"start": [x, y], "end": [x, y], "radius": r, "path": [[x, y], …]} (the path
    // may be missing).
    static std::shared_ptr<const StrokeGuideTemplate> FromJson(std::span<const uint8_t> bytes, std::string_view name);

    std::vector<Step> steps;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
