#include "tools/content/strokes/StrokePatch.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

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
    if (auto outline = value.find("outline"); outline != value.end()) {
        if (!outline->is_string()) return "\"outline\" must be SVG path data";
        entry.outline = Engine::Vector::Path::Parse(outline->get<std::string>());
        if (!entry.outline || entry.outline->empty()) return "\"outline\" is not valid SVG path data";
    }
    if (auto median = value.find("median"); median != value.end()) {
        entry.median = ReadPoints(*median);
        if (!entry.median) return "\"median\" must be a list of at least two [x, y] points";
    }
    if (entry.from.empty() && (!entry.outline || !entry.median))
        return "a stroke drawn anew needs both \"outline\" and \"median\"";
    return std::nullopt;
}

}  // namespace

std::optional<StrokePatch> StrokePatch::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Error("stroke patch {0} cannot be read", file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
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
        if (entry.outline) stroke.outline = *entry.outline;
        if (entry.median) stroke.median = *entry.median;
        if (entry.reverse) std::reverse(stroke.median.begin(), stroke.median.end());
        result.strokes.push_back(std::move(stroke));
    }
    return result;
}

}  // namespace Content
