#pragma once
// Which buttons a finger can see but not press: for the headless driver's expect-buttons-answer
// and the random play's soak, which catch a screen left behind an invisible blocker.
//
// A button is shown when it is active, interactable, its graphic is drawn with some alpha and its
// centre is on the canvas. It answers when the front-most graphic hit at its centre belongs to it
// (or to an object inside it), or to another button's
// hit area. A shown button under a visible graphic (a popup, a panel sliding
// over it) is covered, not dead; under an invisible one (a transparent catcher) it is dead.
#include <string>
#include <vector>

namespace Engine {

class ButtonReach {
public:
    // Alpha below which a graphic counts as invisible.
    static constexpr float INVISIBLE_ALPHA = 0.02f;

    // The paths of the shown buttons that do not answer, and what takes their touch.
    static std::vector<std::string> DeadButtons();
};

}  // namespace Engine
