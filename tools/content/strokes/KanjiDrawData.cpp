#include "tools/content/strokes/KanjiDrawData.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Content {

namespace {
constexpr double SOURCE_BOX = 255.0;
}

std::optional<KanjiDrawData> KanjiDrawData::Load(const std::filesystem::path& file) {
    auto text = Engine::Files::ReadText(file);
    if (!text) {
        Engine::Log::Error("kanjidraw data {0} cannot be read (install python3-kanjidraw)", file.string());
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<KanjiDrawData> KanjiDrawData::Parse(const std::string& text, const std::string& sourceName) {
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Engine::Log::Error("kanjidraw data {0} is not a JSON object", sourceName);
        return std::nullopt;
    }
    KanjiDrawData data;
    for (const auto& [count, characters] : document.items()) {
        if (!characters.is_object()) continue;
        for (const auto& [kanji, strokes] : characters.items()) {
            std::vector<StrokeEnds> ends;
            bool valid = strokes.is_array();
            for (const auto& stroke : strokes) {
                if (!stroke.is_array() || stroke.size() != 4) {
                    valid = false;
                    break;
                }
                double v[4];
                for (int i = 0; i < 4; ++i) {
                    if (!stroke[i].is_number()) valid = false;
                    v[i] = valid ? stroke[i].get<double>() / SOURCE_BOX : 0.0;
                }
                ends.push_back({{v[0], v[1]}, {v[2], v[3]}});
            }
            if (!valid) {
                Engine::Log::Error("kanjidraw data {0}: the strokes of {1} are not lists of four numbers", sourceName, kanji);
                return std::nullopt;
            }
            data._kanji[kanji] = std::move(ends);
        }
    }
    return data;
}

std::optional<std::vector<StrokeEnds>> KanjiDrawData::Get(std::string_view kanji) const {
    auto found = _kanji.find(kanji);
    if (found == _kanji.end()) return std::nullopt;
    return found->second;
}

}  // namespace Content
