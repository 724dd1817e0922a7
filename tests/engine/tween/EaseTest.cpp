#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values of Penner's formulas worked out by hand at known times.
const EaseCase CASES[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InCirc, 0.6f, 0.2f},   // 1 − √(1 − 0.36)
    {Ease::OutCirc, 0.4f, 0.8f},  // √(1 − 0.36)
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},  // 0.25 × (2.70158 × 0.5 − 1.70158)
    {Ease::InBack, 0.2f, -0.0464506f},  // 0.04 × (2.70158 × 0.2 − 1.70158)
    {Ease::OutBack, 0.5f, 1.0876975f},
};

TEST(EaseTest, KnownValues) {
    for (const EaseCase& c : CASES) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndClamps) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutBack); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << e;
        EXPECT_NEAR(Easing::Evaluate(ease, -1.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(Easing::Evaluate(ease, 2.0f), 1.0f, 1e-6f) << e;
    }
}

}  // namespace
}  // namespace Engine
