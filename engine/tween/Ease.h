#pragma once
// The ease curves of the view animations (Robert Penner's formulas).

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuint,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
};

class Easing {
public:
    // The eased progress at t (0–1): 0 at t = 0 and 1 at t = 1; the back curves overshoot.
    static float Evaluate(Ease ease, float t);
    // The overshoot of the back curves.
    static constexpr float BACK_OVERSHOOT = 1.70158f;
};

}  // namespace Engine
