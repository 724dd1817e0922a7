#pragma once
// The stroke-order animation of a kanji: the data from which each stroke is drawn growing along
// its centre line, stroke after stroke, and the clip's length.
#include <memory>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tarvesk::Omblen::Stelvane::GradeData {

class StrokeAnimationTemplate {
public:
    // nullptr (logged with the name) when the bytes are not JSON.
    static std::shared_ptr<const StrokeAnimationTemplate> FromJson(std::span<const uint8_t> bytes, std::string_view name);

    nlohmann::json data;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
