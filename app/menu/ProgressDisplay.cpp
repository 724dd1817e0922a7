#include "app/menu/ProgressDisplay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {
// Share of a percent that float sums may fall short by.
constexpr double SUM_SLACK = 1e-3;
}  // namespace

float ProgressDisplay::Clamp(float progress) {
    if (std::isnan(progress)) return 0.0f;
    return std::clamp(progress, 0.0f, 1.0f);
}

int ProgressDisplay::Percent(float progress) {
    const float p = Clamp(progress);
    if (p >= 1.0f) return 100;
    return std::min(99, static_cast<int>(std::floor(static_cast<double>(p) * 100.0 + SUM_SLACK)));
}

std::string ProgressDisplay::PercentText(float progress) {
    return fmt::format("{0}<size={1}>%</size>", Percent(progress), PERCENT_SIGN_SIZE);
}

float ProgressDisplay::CharacterX(float progress, float barWidth, float goalOffset) {
    const float p = Clamp(progress);
    return p * barWidth - barWidth * 0.5f + (p >= 1.0f ? goalOffset : 0.0f);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
