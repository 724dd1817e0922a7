#include "app/debugtools/WritingStrokeData.h"

#include <algorithm>
#include <cmath>

#include "app/content/KanjiAssetNames.h"
#include "app/debugtools/FingerPath.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

std::optional<WritingStrokeData> WritingStrokeData::Load() {
    const std::string resource = GradeData::KanjiAssetNames::WritingStrokesResource();
    std::optional<std::string> text = Engine::Resources::LoadText(resource);
    if (!text) return std::nullopt;
    WritingStrokeData data;
    data._document = nlohmann::json::parse(*text, nullptr, false);
    if (!data._document.is_object()) {
        Engine::Log::Error("The writing strokes {0} are not a JSON object", resource);
        return std::nullopt;
    }
    return data;
}

std::optional<std::vector<UnitStroke>> WritingStrokeData::Get(std::string_view character) const {
    const std::string key(character);
    for (const char* table : {"kanji", "kana"}) {
        const auto found = _document.find(table);
        if (found == _document.end() || !found->is_object() || !found->contains(key)) continue;
        std::vector<UnitStroke> strokes;
        try {
            for (const auto& line : found->at(key)) {
                UnitStroke stroke;
                for (const auto& p : line) stroke.push_back({p.at(0).get<float>(), p.at(1).get<float>()});
                strokes.push_back(std::move(stroke));
            }
        } catch (const std::exception& error) {
            Engine::Log::Error("The writing strokes of {0} are broken: {1}", key, error.what());
            return std::nullopt;
        }
        return strokes;
    }
    return std::nullopt;
}

std::vector<Engine::Vector2> WritingStrokeData::FingerPoints(const Engine::Rect& rect, const UnitStroke& stroke) {
    // The character's box: the surface's largest centred square, shrunk to the share.
    const float side = WRITE_BOX_SHARE * std::min(rect.width, rect.height);
    const Engine::Rect box{rect.center().x - side / 2.0f, rect.center().y - side / 2.0f, side, side};
    std::vector<Engine::Vector2> line;
    for (Engine::Vector2 u : stroke) line.push_back(FromUnitBox(box, u));
    return FingerPath(line, FINGER_STEP_SHARE * std::min(rect.width, rect.height));
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
