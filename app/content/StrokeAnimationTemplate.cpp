#include "app/content/StrokeAnimationTemplate.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

std::shared_ptr<const StrokeAnimationTemplate> StrokeAnimationTemplate::FromJson(std::span<const uint8_t> bytes,
                                                                                 std::string_view name) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::optional<Engine::Vector::StrokeAnimation> animation = Engine::Vector::StrokeAnimation::FromJson(text, name);
    if (!animation) return nullptr;
    auto parsed = std::make_shared<StrokeAnimationTemplate>();
    parsed->animation = std::move(*animation);
    return parsed;
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
