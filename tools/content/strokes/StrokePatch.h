#pragma once
// An authored correction of one kanji's registry stroke data. A patch file is a JSON object:
//
//   { "kanji": "器",
//     "reason": "why the registry data is not the Japanese form or order",
//     "strokes": [ 1, 2, {"from": 5, "reverse": true}, {"from": [7, 8]},
//                  {"from": 9, "median": [[0.41, 0.52], [0.40, 0.80]]}, {"from": 4, "mirror": true},
//                  {"median": [[0.25, 0.55], [0.25, 0.87]], "width": 0.05},
//                  {"outline": "M0.1,0.2L...Z", "median": [[0.1, 0.2], [0.3, 0.2]]} ] }
//
// "strokes" lists the corrected strokes in Japanese order. Each entry takes registry stroke N
// (numbered from 1, as a person counts them) as it is; or an object whose "from" names one stroke
// or several to join into one (outlines together, centre lines end to end), "reverse" turns the
// centre line round, "mirror" flips the stroke left to right about its own middle (a dot that
// falls to the left instead of the right), and "outline" (SVG path data) / "median" (points)
// replace the shape or the centre line, in the unit box with y down; "width" with a new "median"
// and no "outline" gives the stroke a brush shape of that width along the centre line, narrowing
// towards its end. Registry strokes that no entry names are dropped.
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
        bool mirror = false;
        std::optional<double> width;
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

    // A brush shape along the centre line: `width` wide at the start, narrowing to 70 % at the
    // end, with rounded ends.
    static Engine::Vector::Path BrushOutline(const std::vector<StrokePoint>& median, double width);
};

}  // namespace Content
