#pragma once
// Whether a traced stroke follows its model stroke's path: for the practice surface, beside the
// start and end areas, and for the drill's benchmark. A plain function of the child's points and
// the stroke's centre line, both in one plane (the surface's screen pixels); every length is
// taken in units of the pass's area radius, so the tolerance follows the passes as the areas do.
//
// Both lines are resampled to evenly spaced points along their length, so speed and frame rate do
// not count, and compared by dynamic time warping: the written points are paired in order with
// model points, each point with the nearest ones the order allows, and the mean distance of the
// pairs is the stroke's distance from its model. A trembling or thick finger moves it a little; a
// scribble, a loop or another stroke's shape moves it a lot. A stroke is refused when it is a
// tap, much shorter or longer than its model, runs against its model's direction, strays from
// the path on the whole or goes far off it anywhere. A hook where the finger lifts and a short
// overshoot add little length and little distance: they pass.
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
        // The farthest the written points go back along the model's path, in area radii.
        float retreat = 0;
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
    // The most the mean distance and the farthest point may be (radii).
    static constexpr float MEAN_DISTANCE = 0.46f;
    static constexpr float FARTHEST_DISTANCE = 1.1f;
    // The most a stroke may go back along its model's path (radii): a hook's turn, not a loop.
    static constexpr float RETREAT = 0.7f;

    // `model` is the stroke's centre line (at least one point); `radius` the area radius (> 0).
    static Verdict Judge(std::span<const Engine::Vector2> written, std::span<const Engine::Vector2> model, float radius);
    // "tap", "too short", … for the log.
    static const char* FaultName(Fault fault);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
