#include "tools/content/strokes/StrokePatch.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/vector/Canvas.h"

namespace Content {

namespace {

using nlohmann::json;

std::optional<std::vector<StrokePoint>> ReadPoints(const json& value) {
    if (!value.is_array() || value.size() < 2) return std::nullopt;
    std::vector<StrokePoint> points;
    for (const json& item : value) {
        if (!item.is_array() || item.size() != 2 || !item[0].is_number() || !item[1].is_number())
            return std::nullopt;
        points.push_back({item[0].get<double>(), item[1].get<double>()});
    }
    return points;
}

// Reads one entry of "strokes"; an error text when it is malformed.
std::optional<std::string> ReadEntry(const json& value, StrokePatch::Entry& entry) {
    if (value.is_number_integer()) {
        entry.from.push_back(value.get<int>());
        return std::nullopt;
    }
    if (!value.is_object()) return "an entry is neither a stroke number nor an object";
    if (auto from = value.find("from"); from != value.end()) {
        if (from->is_number_integer()) {
            entry.from.push_back(from->get<int>());
        } else if (from->is_array() && !from->empty()) {
            for (const json& number : *from) {
                if (!number.is_number_integer()) return "\"from\" holds something that is not a stroke number";
                entry.from.push_back(number.get<int>());
            }
        } else {
            return "\"from\" must be a stroke number or a list of them";
        }
    }
    if (auto reverse = value.find("reverse"); reverse != value.end()) {
        if (!reverse->is_boolean()) return "\"reverse\" must be true or false";
        entry.reverse = reverse->get<bool>();
    }
    if (auto mirror = value.find("mirror"); mirror != value.end()) {
        if (!mirror->is_boolean()) return "\"mirror\" must be true or false";
        entry.mirror = mirror->get<bool>();
    }
    if (auto width = value.find("width"); width != value.end()) {
        if (!width->is_number() || width->get<double>() <= 0.0 || width->get<double>() > 0.3)
            return "\"width\" must be a number between 0 and 0.3";
        entry.width = width->get<double>();
    }
    if (auto outline = value.find("outline"); outline != value.end()) {
        if (!outline->is_string()) return "\"outline\" must be SVG path data";
        entry.outline = Engine::Vector::Path::Parse(outline->get<std::string>());
        if (!entry.outline || entry.outline->empty()) return "\"outline\" is not valid SVG path data";
    }
    if (auto median = value.find("median"); median != value.end()) {
        entry.median = ReadPoints(*median);
        if (!entry.median) return "\"median\" must be a list of at least two [x, y] points";
    }
    if (entry.width && (!entry.median || entry.outline))
        return "\"width\" shapes a new \"median\" and cannot go with \"outline\"";
    if (entry.from.empty() && (!entry.median || (!entry.outline && !entry.width)))
        return "a stroke drawn anew needs a \"median\" and an \"outline\" or a \"width\"";
    return std::nullopt;
}

}  // namespace

std::optional<StrokePatch> StrokePatch::Load(const std::filesystem::path& file) {
    auto text = Engine::Files::ReadText(file);
    if (!text) {
        Engine::Log::Error("stroke patch {0} cannot be read", file.string());
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<StrokePatch> StrokePatch::Parse(const std::string& text, const std::string& sourceName) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Engine::Log::Error("stroke patch {0} is not a JSON object", sourceName);
        return std::nullopt;
    }
    StrokePatch patch;
    if (!document.contains("kanji") || !document["kanji"].is_string() || document["kanji"].get<std::string>().empty()) {
        Engine::Log::Error("stroke patch {0} does not name its kanji", sourceName);
        return std::nullopt;
    }
    patch.kanji = document["kanji"].get<std::string>();
    if (document.contains("reason") && document["reason"].is_string()) patch.reason = document["reason"].get<std::string>();
    const json& strokes = document.value("strokes", json());
    if (!strokes.is_array() || strokes.empty()) {
        Engine::Log::Error("stroke patch {0} ({1}) has no \"strokes\" list", sourceName, patch.kanji);
        return std::nullopt;
    }
    for (size_t i = 0; i < strokes.size(); ++i) {
        Entry entry;
        if (auto error = ReadEntry(strokes[i], entry)) {
            Engine::Log::Error("stroke patch {0} ({1}), stroke {2}: {3}", sourceName, patch.kanji, i + 1, *error);
            return std::nullopt;
        }
        patch.entries.push_back(std::move(entry));
    }
    return patch;
}

std::optional<KanjiStrokes> StrokePatch::Apply(const KanjiStrokes& registry) const {
    KanjiStrokes result{registry.kanji, {}};
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        Stroke stroke;
        for (int number : entry.from) {
            if (number < 1 || number > static_cast<int>(registry.strokes.size())) {
                Engine::Log::Error("stroke patch of {0}, stroke {1}: the registry data has no stroke {2} (it has {3})",
                                   kanji, i + 1, number, registry.strokes.size());
                return std::nullopt;
            }
            const Stroke& source = registry.strokes[number - 1];
            stroke.outline.elements.insert(stroke.outline.elements.end(), source.outline.elements.begin(),
                                           source.outline.elements.end());
            stroke.median.insert(stroke.median.end(), source.median.begin(), source.median.end());
        }
        if (entry.mirror) {
            double left = stroke.median.front().x, right = left;
            for (const StrokePoint& p : stroke.median) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
            }
            auto flip = [axis = left + right](StrokePoint p) { return StrokePoint{axis - p.x, p.y}; };
            stroke.outline = stroke.outline.Transformed(flip);
            for (StrokePoint& p : stroke.median) p = flip(p);
        }
        if (entry.outline) stroke.outline = *entry.outline;
        if (entry.median) stroke.median = *entry.median;
        if (entry.width) stroke.outline = BrushOutline(stroke.median, *entry.width);
        if (entry.reverse) std::reverse(stroke.median.begin(), stroke.median.end());
        result.strokes.push_back(std::move(stroke));
    }
    return result;
}

Engine::Vector::Path StrokePatch::BrushOutline(const std::vector<StrokePoint>& median, double width) {
    using Engine::Vector::PathElement;
    using Engine::Vector::PathVerb;
    constexpr double END_WIDTH = 0.7;
    constexpr int CAP_STEPS = 6;
    double total = Engine::Vector::PolylineLength(median);
    // Walk the centre line, keeping the point, its direction and the half-width there.
    struct Sample {
        StrokePoint at;
        StrokePoint direction;
        double halfWidth;
    };
    std::vector<Sample> samples;
    auto unit = [](StrokePoint from, StrokePoint to) {
        double length = std::max(std::hypot(to.x - from.x, to.y - from.y), 1e-9);
        return StrokePoint{(to.x - from.x) / length, (to.y - from.y) / length};
    };
    double walked = 0.0;
    for (size_t i = 0; i < median.size(); ++i) {
        if (i > 0) walked += std::hypot(median[i].x - median[i - 1].x, median[i].y - median[i - 1].y);
        StrokePoint in = unit(median[i == 0 ? 0 : i - 1], median[i == 0 ? 1 : i]);
        StrokePoint out = i + 1 < median.size() ? unit(median[i], median[i + 1]) : in;
        // At a corner both sides follow the bisector, pushed out so the width stays (a mitre,
        // limited so a sharp turn does not throw a long spike).
        StrokePoint direction = unit({0.0, 0.0}, {in.x + out.x, in.y + out.y});
        double mitre = 1.0 / std::max(0.75, direction.x * in.x + direction.y * in.y);
        double f = total > 0.0 ? walked / total : 0.0;
        samples.push_back({median[i], direction, mitre * width / 2.0 * (1.0 - (1.0 - END_WIDTH) * f)});
    }
    auto side = [](const Sample& s, double sign) {
        return StrokePoint{s.at.x - s.direction.y * s.halfWidth * sign, s.at.y + s.direction.x * s.halfWidth * sign};
    };
    // Half a circle round an end, from one side of the line to the other.
    auto cap = [](const Sample& s, double fromAngle, std::vector<StrokePoint>& out) {
        double base = std::atan2(s.direction.y, s.direction.x);
        for (int k = 1; k < CAP_STEPS; ++k) {
            double angle = base + fromAngle - M_PI * k / CAP_STEPS;
            out.push_back({s.at.x + std::cos(angle) * s.halfWidth, s.at.y + std::sin(angle) * s.halfWidth});
        }
    };
    std::vector<StrokePoint> ring;
    for (const Sample& s : samples) ring.push_back(side(s, 1.0));
    cap(samples.back(), M_PI / 2.0, ring);
    for (auto s = samples.rbegin(); s != samples.rend(); ++s) ring.push_back(side(*s, -1.0));
    cap(samples.front(), -M_PI / 2.0, ring);
    Engine::Vector::Path path;
    for (size_t i = 0; i < ring.size(); ++i)
        path.elements.push_back(PathElement{i == 0 ? PathVerb::MoveTo : PathVerb::LineTo, {ring[i]}});
    path.elements.push_back(PathElement{PathVerb::Close, {}});
    return path;
}

}  // namespace Content
