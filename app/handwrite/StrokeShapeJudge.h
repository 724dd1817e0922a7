#pragma once
// Whether a traced stroke follows its model stroke's path: for the practice surface, beside the
// start and end areas, and for the drill's benchmark. A plain function of the child's points and
// the stroke's centre line, both in one plane (the surface's screen pixels); every length is
// taken in units of the pass's area radius, so the tolerance follows the passes as the areas do.
//
// Both lines are resampled to evenly spaced points along their length, so speed and frame rate do
// not count, and compared by dynamic time warping: the written points are paired in order with
// model points, each point with the nearest ones the order allows. Over those pairs come the
// stroke's mean distance from its model and the mean angle between the way the finger went and
// the way the model goes (each taken over about half a radius, so a trembling finger does not
// turn it); with the written point farthest from the path they make one off-path score. A
// trembling or thick finger raises it a little; a scribble, a loop or another stroke's shape
// raises it a lot: a zigzag near the path still goes the wrong way at every point, another
// shape fitted to the same ends goes off the path or turns where this one does not. A stroke is
// refused when it is a tap, much shorter or longer than its model, runs against its model's
// direction, or its off-path score is too high. A hook where the finger lifts and a short
// overshoot add little length, distance or turning: they pass.
#include <span>

#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class StrokeShapeJudge {
public:
    enum class Fault { None, Tap, TooShort, TooLong, Backwards, OffPath };

    struct Verdict {
        Fault fault = Fault::None;
        // Mean distance of the paired points, in area radii.
        float distance = 0;
        // The written point farthest from the model's path, in area radii.
        float farthest = 0;
        // Mean angle of the paired points' directions, in radians.
        float turn = 0;
        // farthest + DISTANCE_WEIGHT × distance + TURN_WEIGHT × turn.
        float offPath = 0;
        // Written length over the model's length.
        float lengthShare = 0;
        bool right() const { return fault == Fault::None; }
    };

    // Points each line is resampled to.
    static constexpr int SAMPLES = 32;
    // A stroke shorter than this (radii) is a tap, whatever its model.
    static constexpr float TAP_LENGTH = 0.3f;
    // The written length must reach SHORT_SHARE × the model's less SHORT_SLACK radii (short
    // strokes are begun and ended anywhere in their areas) ...
    static constexpr float SHORT_SHARE = 0.74f;
    static constexpr float SHORT_SLACK = 0.3f;
    // ... and stay within LONG_SHARE × the model's plus LONG_SLACK radii (a hook, an overshoot).
    static constexpr float LONG_SHARE = 1.2f;
    static constexpr float LONG_SLACK = 1.0f;
    // A model whose ends lie this far apart (radii) has a direction a stroke must keep.
    static constexpr float DIRECTED_CHORD = 0.5f;
    // The off-path score's weights and its most; with these, a finger-like right stroke of the
    // grade's kanji scores over it about once in 300 times, a scribble, or another stroke's shape
    // fitted to its ends, under it about once in 100 (bench-strokes).
    static constexpr float DISTANCE_WEIGHT = 1.5f;
    static constexpr float TURN_WEIGHT = 1.25f;
    static constexpr float OFF_PATH = 1.8f;
    // A direction is taken between the points this far (radii) before and after a point.
    static constexpr float HEADING_REACH = 0.25f;

    // `model` is the stroke's centre line (at least one point); `radius` the area radius (> 0).
    static Verdict Judge(std::span<const Engine::Vector2> written, std::span<const Engine::Vector2> model, float radius);
    // "tap", "too short", … for the log.
    static const char* FaultName(Fault fault);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
