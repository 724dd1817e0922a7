#pragma once
// An authored correction of one kanji's registry stroke data. A patch file is a JSON object:
//
//   { "kanji": "器",
//     "reason": "why the registry data is not the Japanese form or order",
//     "strokes": [ 1, 2, {"from": 5, "reverse": true}, {"from": [7, 8]},
//                  {"from": 9, "median": [[0.41, 0.52], [0.40, 0.80]]},
//                  {"outline": "M0.1,0.2L...Z", "median": [[0.1, 0.2], [0.3, 0.2]]} ] }
//
// "strokes" lists the corrected strokes in Japanese order. Each entry takes registry stroke N
// (numbered from 1, as a person counts them) as it is; or an object whose "from" names one stroke
// or several to join into one (outlines together, centre lines end to end), "reverse" turns the
// centre line round, and "outline" (SVG path data) / "median" (points) replace the shape or the
// centre line, in the unit box with y down. Registry strokes that no entry names are dropped.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/strokes/StrokeData.h"

namespace Content {

class StrokePatch {
public:
    struct Entry {
        std::vector<int> from;  // registry stroke numbers, from 1; empty for a stroke drawn anew
        bool reverse = false;
        std::optional<Engine::Vector::Path> outline;
        std::optional<std::vector<StrokePoint>> median;
    };

    std::string kanji;
    std::string reason;
    std::vector<Entry> entries;

    // nullopt, after logging the file and what is wrong, for a missing or malformed file.
    static std::optional<StrokePatch> Load(const std::filesystem::path& file);
    static std::optional<StrokePatch> Parse(const std::string& json, const std::string& sourceName);

    // The corrected strokes; nullopt (logged) when an entry names a stroke the registry data
    // does not have.
    std::optional<KanjiStrokes> Apply(const KanjiStrokes& registry) const;
};

}  // namespace Content
