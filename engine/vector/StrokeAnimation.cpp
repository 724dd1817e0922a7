#include "engine/vector/StrokeAnimation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Engine::Vector {

namespace {
// Decimals kept in the template: 1/10000 of the box is far below a pixel at any screen size.
constexpr int DECIMALS = 4;

double Round(double value) {
    constexpr double SCALE = 10000.0;
    return std::round(value * SCALE) / SCALE;
}
}  // namespace

std::optional<StrokeAnimation> StrokeAnimation::FromJson(std::string_view text, std::string_view name) {
    using nlohmann::json;
    json document = json::parse(text, nullptr, false);
    auto fail = [&](std::string_view why) {
        Log::Error("The stroke animation {0} could not be read: {1}", name, why);
        return std::nullopt;
    };
    if (document.is_discarded() || !document.is_object()) return fail("it is not a JSON object");
    StrokeAnimation animation;
    if (!document.value("length", json()).is_number()) return fail("\"length\" is missing");
    animation.length = document["length"].get<double>();
    if (document.contains("penWidth") && document["penWidth"].is_number())
        animation.penWidth = document["penWidth"].get<double>();
    const json& strokes = document.value("strokes", json());
    if (!strokes.is_array()) return fail("\"strokes\" is missing");
    for (size_t i = 0; i < strokes.size(); ++i) {
        const json& item = strokes[i];
        AnimatedStroke stroke;
        std::optional<Path> outline;
        if (item.is_object() && item.value("outline", json()).is_string())
            outline = Path::Parse(item["outline"].get<std::string>());
        if (!outline) return fail(fmt::format("stroke {0} has no valid \"outline\"", i + 1));
        stroke.outline = std::move(*outline);
        const json& median = item.value("median", json());
        if (!median.is_array() || median.empty()) return fail(fmt::format("stroke {0} has no \"median\"", i + 1));
        for (const json& point : median) {
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
                return fail(fmt::format("stroke {0} has a median point that is not [x, y]", i + 1));
            stroke.median.push_back({point[0].get<double>(), point[1].get<double>()});
        }
        if (!item.value("start", json()).is_number() || !item.value("duration", json()).is_number())
            return fail(fmt::format("stroke {0} lacks \"start\" or \"duration\"", i + 1));
        stroke.start = item["start"].get<double>();
        stroke.duration = item["duration"].get<double>();
        animation.strokes.push_back(std::move(stroke));
    }
    return animation;
}

std::string StrokeAnimation::ToJson() const {
    using nlohmann::json;
    json strokesJson = json::array();
    for (const AnimatedStroke& stroke : strokes) {
        json median = json::array();
        for (const Point& p : stroke.median) median.push_back({Round(p.x), Round(p.y)});
        strokesJson.push_back({{"outline", stroke.outline.ToSvg(DECIMALS)},
                               {"median", median},
                               {"start", Round(stroke.start)},
                               {"duration", Round(stroke.duration)}});
    }
    json document = {{"length", Round(length)}, {"penWidth", Round(penWidth)}, {"strokes", strokesJson}};
    return document.dump();
}

void StrokeAnimation::DrawFrame(Canvas& canvas, double seconds, const StrokeAnimationStyle& style) const {
    canvas.Clear(style.background);
    double t = std::clamp(seconds, 0.0, length);
    for (const AnimatedStroke& stroke : strokes) {
        double progress = stroke.duration > 0.0 ? (t - stroke.start) / stroke.duration : (t >= stroke.start ? 1.0 : 0.0);
        if (progress >= 1.0) {
            canvas.FillPath(stroke.outline, style.ink);
            continue;
        }
        canvas.FillPath(stroke.outline, style.shadow);
        if (progress > 0.0) {
            double grown = PolylineLength(stroke.median) * progress;
            // A pen as wide as the stroke, rounded, so the tip reaches the outline's end as it arrives.
            canvas.FillPathAlongCentreLine(stroke.outline, stroke.median, grown + penWidth / 4.0 * progress,
                                           penWidth, style.active);
        }
    }
}

}  // namespace Engine::Vector
