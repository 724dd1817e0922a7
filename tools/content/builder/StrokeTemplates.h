#pragma once
// The two templates made from a kanji's strokes: the stroke-order animation the drill plays
// before the first pass, and the stroke guide whose markers the child's strokes are judged by.
//
// Animation timing: a 0.3 s pause before the first stroke; each stroke grows along its centre
// line in 0.4 s + 0.5 s per unit-box length of the line, kept between 0.45 and 0.9 s (a dot
// 0.45 s, a stroke across half the box 0.65 s: about 0.6 s a stroke); 0.15 s pass between
// strokes, and the finished kanji stays 0.5 s before the clip ends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/StrokeAnimation.h"
#include "tools/content/strokes/StrokeData.h"

namespace Content {

struct GuideStep {
    StrokePoint start;
    StrokePoint end;
    double radius = 0.0;
    // The centre line from start to end, which the drill judges a stroke's shape by.
    std::vector<StrokePoint> path;
};

class StrokeTemplates {
public:
    static constexpr double LEAD_IN_SECONDS = 0.3;
    static constexpr double STROKE_BASE_SECONDS = 0.4;
    static constexpr double STROKE_SECONDS_PER_LENGTH = 0.5;
    static constexpr double STROKE_MIN_SECONDS = 0.45;
    static constexpr double STROKE_MAX_SECONDS = 0.9;
    static constexpr double PAUSE_SECONDS = 0.15;
    static constexpr double HOLD_SECONDS = 0.5;
    // Radius of the start and end markers, in the unit box.
    static constexpr double MARKER_RADIUS = 0.06;

    static Engine::Vector::StrokeAnimation Animation(const KanjiStrokes& kanji);
    // How long one stroke takes to grow.
    static double StrokeSeconds(const Stroke& stroke);
    // One step per stroke: the centre line's ends, the marker radius and the centre line.
    static std::vector<GuideStep> GuideSteps(const KanjiStrokes& kanji);
    // {"steps": [{"start": [x, y], "end": [x, y], "radius": r, "path": [[x, y], …]}, …]} in
    // stroke order.
    static std::string GuideJson(const std::vector<GuideStep>& steps);
    // The steps of a guide template; nullopt when the text is not of that form.
    static std::optional<std::vector<GuideStep>> ParseGuide(std::string_view json);
};

}  // namespace Content
