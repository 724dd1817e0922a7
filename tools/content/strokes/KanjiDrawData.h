#pragma once
// The start and end point of every stroke of a kanji, in Japanese school order, from the data of
// python3-kanjidraw (/usr/lib/python3/dist-packages/kanjidraw/data.json: an object keyed by
// stroke count, each an object from kanji to a list of [x1, y1, x2, y2] in a 255 box, y down).
// An independent source to check the stroke data against.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/strokes/StrokeData.h"

namespace Content {

struct StrokeEnds {
    StrokePoint start;
    StrokePoint end;
};

class KanjiDrawData {
public:
    static constexpr const char* DEFAULT_FILE = "/usr/lib/python3/dist-packages/kanjidraw/data.json";

    // nullopt (logged) when the file is missing or not in that layout.
    static std::optional<KanjiDrawData> Load(const std::filesystem::path& file);
    static std::optional<KanjiDrawData> Parse(const std::string& json, const std::string& sourceName);

    // The strokes' ends in the unit box (y down); nullopt when the data has no such kanji.
    std::optional<std::vector<StrokeEnds>> Get(std::string_view kanji) const;

private:
    std::map<std::string, std::vector<StrokeEnds>, std::less<>> _kanji;
};

}  // namespace Content
