#pragma once
// The centre lines the developer command "write" writes with, read from the shipped resource
// (KanjiAssetNames::WritingStrokesResource): the grade's kanji and every hiragana, strokes in
// writing order, points in the unit box with y down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using UnitStroke = std::vector<Engine::Vector2>;

class WritingStrokeData {
public:
    // nullopt (logged) when the resource is missing or broken.
    static std::optional<WritingStrokeData> Load();
    // The strokes of one character (UTF-8), or nullopt when the data has none.
    std::optional<std::vector<UnitStroke>> Get(std::string_view character) const;

private:
    nlohmann::json _document;
};

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
