#pragma once
// The objects of the page navigation, for the layouts of the game views: the bar along the top
// (home, previous, ten page icons, next, the line in the content's colour) and the page flip
// over the whole view. A game layout calls AddTopButtons, builds its page, then calls
// AddFlipBook last so that the turning sheet is drawn over the page (under the bar):
//
//   auto* bar = UI::AddTopButtons(view, pageControl, contentColor);
//   bar->kanjiCounter = manager;  bar->totalClear = manager;  bar->viewManager = viewManager;
//   ... the page ...
//   UI::AddFlipBook(view, bar, screenCapture);
//
// Object names (for scripts): "Top Buttons" with "Home Button", "Prev Button", "Next Button",
// "Page Icons/Page Icon N" (N = 1…10, each with its "Completed" mark and its number "Label"),
// "Line"; "Flip Book Clip/Flip Book"; "Input Blocker". The bar's buttons make no sound of their own: a turn
// plays the page flip, and the game's handler of the home button plays the button sound.
#include "engine/core/Color.h"

namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenCapture;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class FlipBookEffect;
class PageControl;
class TopButtonManager;

struct PageNavigationLayout {
    static constexpr int ICON_COUNT = 10;
    static constexpr float BAR_HEIGHT = 112.0f;
    static constexpr float LINE_HEIGHT = 6.0f;
    static constexpr float BUTTON_SIZE = 96.0f;
    static constexpr float ICON_SIZE = 88.0f;
    static constexpr float ICON_SPACING = 8.0f;
    // From the bar's left edge to the home button, and between the turn buttons and the icons.
    static constexpr float EDGE_MARGIN = 24.0f;
    // The width of the shadows along the fold.
    static constexpr float SHADOW_WIDTH = 64.0f;
};

// The bar across the top of `view` (an object filling the canvas), tied to the page index.
TopButtonManager* AddTopButtons(Engine::GameObject* view, PageControl* pageControl, Engine::Color contentColor);
// The page flip over `view` below the bar, fed by the bar's turns, and the input blocker over
// all of it.
FlipBookEffect* AddFlipBook(Engine::GameObject* view, TopButtonManager* bar, Screenshot::ScreenCapture* screenCapture);

}  // namespace Tarvesk::Omblen::Stelvane::UI
