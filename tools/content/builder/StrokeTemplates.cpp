#include "tools/content/builder/StrokeTemplates.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace Content {

namespace {
double Round(double value) { return std::round(value * 10000.0) / 10000.0; }
}  // namespace

Engine::Vector::StrokeAnimation StrokeTemplates::Animation(const KanjiStrokes& kanji) {
    Engine::Vector::StrokeAnimation animation;
    double at = LEAD_IN_SECONDS;
    for (const Stroke& stroke : kanji.strokes) {
        double seconds = StrokeSeconds(stroke);
        animation.strokes.push_back({stroke.outline, stroke.median, at, seconds});
        at += seconds + PAUSE_SECONDS;
    }
    if (!kanji.strokes.empty()) at -= PAUSE_SECONDS;
    animation.length = at + HOLD_SECONDS;
    return animation;
}

double StrokeTemplates::StrokeSeconds(const Stroke& stroke) {
    double seconds = STROKE_BASE_SECONDS + STROKE_SECONDS_PER_LENGTH * Engine::Vector::PolylineLength(stroke.median);
    return std::clamp(seconds, STROKE_MIN_SECONDS, STROKE_MAX_SECONDS);
}

std::vector<GuideStep> StrokeTemplates::GuideSteps(const KanjiStrokes& kanji) {
    std::vector<GuideStep> steps;
    for (const Stroke& stroke : kanji.strokes)
        steps.push_back({stroke.median.front(), stroke.median.back(), MARKER_RADIUS, stroke.median});
    return steps;
}

std::string StrokeTemplates::GuideJson(const std::vector<GuideStep>& steps) {
    nlohmann::json items = nlohmann::json::array();
    for (const GuideStep& step : steps) {
        nlohmann::json path = nlohmann::json::array();
        for (const StrokePoint& p : step.path) path.push_back({Round(p.x), Round(p.y)});
        items.push_back({{"start", {Round(step.start.x), Round(step.start.y)}},
                         {"end", {Round(step.end.x), Round(step.end.y)}},
                         {"radius", step.radius},
                         {"path", path}});
    }
    return nlohmann::json{{"steps", items}}.dump();
}

std::optional<std::vector<GuideStep>> StrokeTemplates::ParseGuide(std::string_view json) {
    auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.value("steps", nlohmann::json()).is_array())
        return std::nullopt;
    auto point = [](const nlohmann::json& value) -> std::optional<StrokePoint> {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
        return StrokePoint{value[0].get<double>(), value[1].get<double>()};
    };
    std::vector<GuideStep> steps;
    for (const auto& item : document["steps"]) {
        if (!item.is_object()) return std::nullopt;
        auto start = point(item.value("start", nlohmann::json()));
        auto end = point(item.value("end", nlohmann::json()));
        if (!start || !end || !item.value("radius", nlohmann::json()).is_number()) return std::nullopt;
        std::vector<StrokePoint> path;
        for (const auto& value : item.value("path", nlohmann::json::array())) {
            auto p = point(value);
            if (!p) return std::nullopt;
            path.push_back(*p);
        }
        steps.push_back({*start, *end, item["radius"].get<double>(), std::move(path)});
    }
    return steps;
}

}  // namespace Content
