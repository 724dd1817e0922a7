#pragma once
// The stroke guide of a kanji: one step per stroke in stroke order, with the centre line's start
// and end in the unit kanji box (y down) and the radius of the markers around them.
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
    };

    // nullptr (logged with the name) when the bytes are not a guide: a JSON object whose "steps"
    // is an array of {"start": [x, y], "end": [x, y], "radius": r}.
    static std::shared_ptr<const StrokeGuideTemplate> FromJson(std::span<const uint8_t> bytes, std::string_view name);

    std::vector<Step> steps;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
