#include "app/content/StrokeAnimationTemplate.h"

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

std::shared_ptr<const StrokeAnimationTemplate> StrokeAnimationTemplate::FromJson(std::span<const uint8_t> bytes,
                                                                                 std::string_view name) {
    try {
        auto animation = std::make_shared<StrokeAnimationTemplate>();
        animation->data = nlohmann::json::parse(bytes.begin(), bytes.end());
        return animation;
    } catch (const std::exception& error) {
        Engine::Log::Error("The stroke animation {0} could not be read: {1}", name, error.what());
        return nullptr;
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
