#include "app/menu/TabRefreshPlan.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {
constexpr int PRACTICE_PANEL = 0;
constexpr int KANJI_CHECK_PANEL = 1;
constexpr int READING_CHECK_PANEL = 2;
}  // namespace

TabRefreshPlan TabRefreshPlan::After(bool drillOverCheck, int checkContent, int lesson, int selectedPanel, int panelCount) {
    TabRefreshPlan plan;
    if (drillOverCheck) {
        plan.refreshes.push_back({PRACTICE_PANEL, lesson});
        plan.refreshes.push_back({checkContent == READING_CHECK_PANEL ? READING_CHECK_PANEL : KANJI_CHECK_PANEL, lesson});
        return plan;
    }
    if (selectedPanel >= 0 && selectedPanel < panelCount) {
        plan.refreshes.push_back({selectedPanel, -1});
        return plan;
    }
    plan.onePanelPerFrame = true;
    for (int panel = 0; panel < panelCount; ++panel) plan.refreshes.push_back({panel, -1});
    return plan;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
