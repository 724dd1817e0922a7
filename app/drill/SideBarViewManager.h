#pragma once
// The drill's side bar: replay the stroke-order animation, skip it, pin the kanji, erase.
//
// For the drill view: SetImage shows the kanji's card pictures; the buttons act on the page's
// animation (kanjiAnim in the square, cardAnim over the card for the introduction, set by the view
// on each page), the progress tree's pin flag and the
// instruction manager (erase restarts the pass, or on an empty surface takes the last saved pass
// back, asking first when that would take a finished kanji's mark away). The skip button is
// visible only while an animation plays.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class Texture;
namespace UI {
class Animator;
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane {
namespace Handwrite {
class RenshuuDrawer;
}
namespace Managers {
class InstructionManager;
}
namespace SettingMenu {
class AlertPopup;
}
namespace UI {
class PageControl;
}
}  // namespace Tarvesk::Omblen::Stelvane

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class LessonDrillViewManager;

class SideBarViewManager : public Engine::Component {
public:
    // Set by the layout.
    Engine::UI::Button* playAnimButton = nullptr;
    Engine::UI::Button* pinnedButton = nullptr;
    Engine::UI::Button* clearButton = nullptr;
    Engine::UI::Button* skipAnimButton = nullptr;
    float lerpDuration = 1.0f;
    Engine::Color pinnedColor{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Handwrite::RenshuuDrawer* drawer = nullptr;
    Managers::InstructionManager* instructionManager = nullptr;
    LessonDrillViewManager* viewManager = nullptr;
    PageControl* pageControl = nullptr;
    // Asks before the last pass of a finished kanji is taken back; without it the pass goes at once.
    SettingMenu::AlertPopup* eraseConfirm = nullptr;
    Engine::UI::Image* kanji = nullptr;
    Engine::UI::Image* kanjiDesc = nullptr;
    // The pin button's picture (tinted by the pin state); the button's own image when not set.
    Engine::UI::Image* pinnedImage = nullptr;
    float deactativeDelay = 1.75f;

    // The page's animation in the writing square and over the card (set by the view).
    Engine::UI::Animator* kanjiAnim = nullptr;
    Engine::UI::Animator* cardAnim = nullptr;

    void SetInteractableButtons(bool on);
    // The erase of a finished kanji is being asked (the page waits for the answer).
    bool isAskingToErase() const;
    // A replay of the stroke order is playing.
    bool isReplaying() const { return _replaying; }
    void SetImage(std::shared_ptr<Engine::Texture> kanjiTexture, std::shared_ptr<Engine::Texture> desc);

    // The four buttons' actions.
    void Replay();
    void Skip();
    void TogglePin();
    void Erase();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Task ReplayAnimation();
    // A replay cut off by a new page: its player is gone, the button answers again.
    void EndReplay();
    void FinishReplay();
    Engine::UI::Image* PinImage() const;
    void ColourPin();
    bool PagePinned() const;

    Engine::Color _activeSkipColor;
    Engine::Color _disableSkipColor;
    bool _isActive = false;
    float _progress = 0.0f;
    bool _replaying = false;
    // The replay plays in the writing square (the instruction flow knows of it), not over the card.
    bool _replayInSquare = false;
    Engine::TaskHandle _replay;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
