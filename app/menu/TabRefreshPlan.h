#pragma once
// What the lesson tabs refresh when a game returns (OnBackToMenu), so a return redraws only what
// the game can have changed:
//   - a practice drill opened over the check is closing: lesson t of the practice tab and of the
//     check's own tab (t = the play-data manager's lesson id);
//   - else, when an item of a panel was tapped: that panel's tapped item;
//   - else (the settings page, a start without a launch): every panel, one a frame.
// Plain rules; MultitabManager carries them out.
#include <vector>

namespace Tarvesk::Omblen::Stelvane::UI {

struct TabRefresh {
    int panel = -1;
    // The lesson or test item; −1: the panel's tapped item, or all its items when none was tapped.
    int item = -1;

    friend bool operator==(const TabRefresh&, const TabRefresh&) = default;
};

struct TabRefreshPlan {
    std::vector<TabRefresh> refreshes;
    // The full refresh is spread over frames, one panel each.
    bool onePanelPerFrame = false;

    // `checkContent` is the running check's content (1 kanji, 2 reading); `selectedPanel` −1 when
    // no item was tapped since the last refresh.
    static TabRefreshPlan After(bool drillOverCheck, int checkContent, int lesson, int selectedPanel, int panelCount);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
