#include "tools/content/builder/WritingStrokes.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Content {

namespace {
double Round(double value) { return std::round(value * 10000.0) / 10000.0; }
}  // namespace

std::string WritingStrokes::Json(const std::vector<KanjiStrokes>& written, const Recognizer::KanaStrokes& kana) {
    nlohmann::json kanji = nlohmann::json::object();
    for (const KanjiStrokes& character : written) {
        nlohmann::json strokes = nlohmann::json::array();
        for (const Stroke& stroke : character.strokes) {
            nlohmann::json line = nlohmann::json::array();
            for (const StrokePoint& p : stroke.median) line.push_back({Round(p.x), Round(p.y)});
            strokes.push_back(std::move(line));
        }
        kanji[character.kanji] = std::move(strokes);
    }
    nlohmann::json kanaTable = nlohmann::json::object();
    for (const std::string& character : kana.Characters()) {
        nlohmann::json strokes = nlohmann::json::array();
        const std::optional<Recognizer::CharacterStrokes> lines = kana.Get(character);
        for (const Recognizer::StrokeLine& stroke : *lines) {
            nlohmann::json line = nlohmann::json::array();
            for (const Recognizer::StrokePointF& p : stroke)
                line.push_back({Round(p.x / Recognizer::KanaStrokes::BOX), Round(p.y / Recognizer::KanaStrokes::BOX)});
            strokes.push_back(std::move(line));
        }
        kanaTable[character] = std::move(strokes);
    }
    return nlohmann::json{{"kanji", kanji}, {"kana", kanaTable}}.dump();
}

}  // namespace Content
