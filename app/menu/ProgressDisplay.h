#pragma once
// How a progress button of the grade page shows a content's progress (a share 0..1): the
// percentage under the bar and where the character stands on it. Plain rules, tested without a
// screen; ProgressButton shows them.
#include <string>

namespace Tarvesk::Omblen::Stelvane::UI {

class ProgressDisplay {
public:
    // Font size of the small "%" after the number.
    static constexpr int PERCENT_SIGN_SIZE = 30;

    // The share within 0..1 (anything not a number counts as 0).
    static float Clamp(float progress);
    // The whole percentage shown: rounded down, so it reads 100 only when everything is done
    // (199 of 200 is 99, not 100). A thousandth of a percent is allowed for float sums, so 3 of
    // 10 reads 30 even when the share comes out as 0.29999998.
    static int Percent(float progress);
    // "NN<size=16>%</size>".
    static std::string PercentText(float progress);
    // The character's x on a bar of `barWidth` centred on 0: from its left end (0 %) to its right
    // end, and `goalOffset` past it when done.
    static float CharacterX(float progress, float barWidth, float goalOffset);
    static bool IsDone(float progress) { return Clamp(progress) >= 1.0f; }
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
