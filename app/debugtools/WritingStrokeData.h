#pragma once
// The centre lines the developer command "write" writes with, read from the shipped resource
// (KanjiAssetNames::WritingStrokesResource): the grade's kanji and every hiragana, strokes in
// writing order, points in the unit box with y down.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using UnitStroke = std::vector<Engine::Vector2>;

class WritingStrokeData {
public:
    // nullopt (logged) when the resource is missing or broken.
    static std::optional<WritingStrokeData> Load();
    // The strokes of one character (UTF-8), or nullopt when the data has none.
    std::optional<std::vector<UnitStroke>> Get(std::string_view character) const;

    // The share of a surface a written character fills.
    static constexpr float WRITE_BOX_SHARE = 0.8f;
    // One stroke as "write" moves the finger over a surface of that rectangle: the unit stroke in
    // the surface's largest centred square shrunk to WRITE_BOX_SHARE, a point every finger step
    // (canvas units). The benchmarks feed the recognizer the same points.
    static std::vector<Engine::Vector2> FingerPoints(const Engine::Rect& rect, const UnitStroke& stroke);

private:
    nlohmann::json _document;
};

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
