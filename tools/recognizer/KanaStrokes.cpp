#include "tools/recognizer/KanaStrokes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/log/Log.h"

namespace Recognizer {

namespace {

constexpr const char* DAKUTEN = "゛";
constexpr const char* HANDAKUTEN = "゜";

std::optional<std::map<std::string, CharacterStrokes>> ReadTable(const nlohmann::json& table,
                                                                  const std::string& file) {
    std::map<std::string, CharacterStrokes> result;
    for (const auto& [character, strokes] : table.items()) {
        CharacterStrokes lines;
        for (const auto& stroke : strokes) {
            StrokeLine line;
            for (const auto& point : stroke) {
                const double x = point.at(0).get<double>(), y = point.at(1).get<double>();
                if (x < 0 || y < 0 || x > KanaStrokes::BOX || y > KanaStrokes::BOX) {
                    Engine::Log::Error("{0}: a point of {1} lies outside the box: {2},{3}", file, character, x, y);
                    return std::nullopt;
                }
                line.push_back({x, y});
            }
            if (line.size() < 2) {
                Engine::Log::Error("{0}: a stroke of {1} has fewer than two points", file, character);
                return std::nullopt;
            }
            lines.push_back(std::move(line));
        }
        if (lines.empty()) {
            Engine::Log::Error("{0}: {1} has no stroke", file, character);
            return std::nullopt;
        }
        result[character] = std::move(lines);
    }
    return result;
}

}  // namespace

const std::map<std::string, std::pair<std::string, std::string>>& KanaStrokes::VoicedForms() {
    static const std::map<std::string, std::pair<std::string, std::string>> forms = [] {
        std::map<std::string, std::pair<std::string, std::string>> table;
        const char* rows[][2] = {
            {"がぎぐげご", "かきくけこ"}, {"ざじずぜぞ", "さしすせそ"}, {"だぢづでど", "たちつてと"},
            {"ばびぶべぼ", "はひふへほ"}, {"ぱぴぷぺぽ", "はひふへほ"},
        };
        for (size_t row = 0; row < std::size(rows); ++row) {
            const std::string voiced = rows[row][0], plain = rows[row][1];
            // Every kana here is three bytes of UTF-8.
            for (size_t i = 0; i + 3 <= voiced.size(); i += 3)
                table[voiced.substr(i, 3)] = {plain.substr(i, 3), row == 4 ? HANDAKUTEN : DAKUTEN};
        }
        return table;
    }();
    return forms;
}

std::optional<KanaStrokes> KanaStrokes::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Error("Hiragana stroke data not found: {0}", file.string());
        return std::nullopt;
    }
    try {
        const auto json = nlohmann::json::parse(in);
        auto plain = ReadTable(json.at("characters"), file.string());
        auto marks = ReadTable(json.at("marks"), file.string());
        if (!plain || !marks) return std::nullopt;
        if (!marks->contains(DAKUTEN) || !marks->contains(HANDAKUTEN)) {
            Engine::Log::Error("{0}: both voicing marks are needed", file.string());
            return std::nullopt;
        }
        KanaStrokes strokes;
        if (json.contains("markOffsets")) {
            for (const auto& [character, offset] : json.at("markOffsets").items())
                strokes._markOffsets[character] = {offset.at(0).get<double>(), offset.at(1).get<double>()};
        }
        strokes._plain = std::move(*plain);
        strokes._marks = std::move(*marks);
        return strokes;
    } catch (const std::exception& error) {
        Engine::Log::Error("Hiragana stroke data {0} is malformed: {1}", file.string(), error.what());
        return std::nullopt;
    }
}

std::optional<CharacterStrokes> KanaStrokes::Get(const std::string& character) const {
    if (auto plain = _plain.find(character); plain != _plain.end()) return plain->second;
    auto voiced = VoicedForms().find(character);
    if (voiced == VoicedForms().end()) return std::nullopt;
    auto base = _plain.find(voiced->second.first);
    if (base == _plain.end()) return std::nullopt;
    CharacterStrokes strokes = base->second;
    StrokePointF offset;
    if (auto found = _markOffsets.find(character); found != _markOffsets.end()) offset = found->second;
    for (auto line : _marks.at(voiced->second.second)) {
        for (auto& p : line) {
            p.x = std::clamp(p.x + offset.x, 0.0, BOX);
            p.y = std::clamp(p.y + offset.y, 0.0, BOX);
        }
        strokes.push_back(std::move(line));
    }
    return strokes;
}

std::vector<std::string> KanaStrokes::Characters() const {
    std::vector<std::string> characters;
    for (const auto& [character, strokes] : _plain) characters.push_back(character);
    for (const auto& [voiced, parts] : VoicedForms())
        if (_plain.contains(parts.first)) characters.push_back(voiced);
    return characters;
}

}  // namespace Recognizer
