#pragma once
// The stroke-order animation of a kanji: each stroke drawn growing along its centre line, stroke
// after stroke, and the clip's length. The drill plays it through a StrokeAnimationPlayer.
#include <memory>
#include <span>
#include <string_view>

#include "engine/vector/StrokeAnimation.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

class StrokeAnimationTemplate {
public:
    // nullptr (logged with the name) when the bytes are not an animation.
    static std::shared_ptr<const StrokeAnimationTemplate> FromJson(std::span<const uint8_t> bytes, std::string_view name);

    Engine::Vector::StrokeAnimation animation;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
