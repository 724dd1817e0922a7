#include "app/content/StrokeGuideTemplate.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

namespace {

Engine::Vector2 PointOf(const nlohmann::json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

}  // namespace

std::shared_ptr<const StrokeGuideTemplate> StrokeGuideTemplate::FromJson(std::span<const uint8_t> bytes,
                                                                         std::string_view name) {
    try {
        nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end());
        auto guide = std::make_shared<StrokeGuideTemplate>();
        for (const nlohmann::json& step : json.at("steps")) {
            std::vector<Engine::Vector2> path;
            if (step.contains("path")) {
                for (const nlohmann::json& point : step.at("path")) path.push_back(PointOf(point));
            }
            guide->steps.push_back({PointOf(step.at("start")), PointOf(step.at("end")), step.at("radius").get<float>(), std::move(path)});
        }
        return guide;
    } catch (const std::exception& error) {
        Engine::Log::Error("The stroke guide {0} could not be read: {1}", name, error.what());
        return nullptr;
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
