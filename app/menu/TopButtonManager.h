#pragma once
// The bar at the top of a game view: previous and next buttons, one icon per page (the shown
// page highlighted, a "completed" mark on the cleared ones) and the home button.
//
// For the games: every page change goes through here. The bar asks the screen capture for a
// picture of the old page and hands it to the page flip (FlipBookEffect), changes the page
// (PageControl) two frame times later, and keeps its buttons off until the flip has ended.
// Previous and next (OnPrevClicked / OnNextClicked, which a game may also raise itself) turn
// page after page, delayBetweenpage apart, until a page whose kanji is not cleared shows; a
// lesson that is all cleared (or a game without an ITotalCleared) turns one page per press.
//
// One turn at a time: a turn asked for while another one (capture, page change, flip) is under
// way is dropped, a run of turns waits for each flip to end before the next, and the buttons
// come back only when the last flip of a run has ended.
//
// Whether the kanji shown is cleared is the view's answer (ViewParent::currentKanjiClearStatus);
// without a view it is what the game last told CheckCompleteIcon (the drill and the check call
// it every frame from their cleared lists).
#include <vector>

#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/Interfaces/ITotalCleared.h"
#include "app/menu/TopIconColor.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TaskHandle.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenCapture;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class FlipBookEffect;
class PageControl;
class ViewParent;

class TopButtonManager : public Engine::Component {
public:
    // Set by the layout.
    Interfaces::ITotalCleared* totalClear = nullptr;
    Interfaces::IKanjiCounter* kanjiCounter = nullptr;
    // The game's view: tells whether the kanji shown is cleared.
    ViewParent* viewManager = nullptr;
    PageControl* pageControl = nullptr;
    FlipBookEffect* flipBook = nullptr;
    Screenshot::ScreenCapture* screenCapture = nullptr;
    // Seconds between two turns of a run.
    float delayBetweenpage = 0.85f;
    Engine::UI::Image* topPanelImage = nullptr;
    Engine::UI::Image* lineSparator = nullptr;
    // Blocks touches while pages turn.
    Engine::GameObject* inputBlocker = nullptr;
    Engine::Color activeColor = Engine::Color::White();
    Engine::Color inactiveColor{1.0f, 1.0f, 1.0f, 0.5f};
    // One icon per page, each with a Button on its object; an icon's first child is its
    // "completed" mark.
    std::vector<Engine::UI::Image*> iconSelects;
    // The icons' page numbers (optional, by page), coloured to read on their icon.
    std::vector<Engine::UI::Text*> iconLabels;
    Engine::Color activeLabelColor = Engine::Color::White();
    Engine::Color inactiveLabelColor = Engine::Color::Black();
    Engine::GameObject* iconSelectParent = nullptr;
    TopIconColor iconColor;
    Engine::UI::Button* prevButton = nullptr;
    Engine::UI::Button* nextButton = nullptr;
    Engine::UI::Button* homeButton = nullptr;

    // What the previous and next buttons do.
    Engine::Event<> OnPrevClicked;
    Engine::Event<> OnNextClicked;
    // After a jump to a page, with its index.
    Engine::Event<int> OnSkip;
    // When the bar's buttons are switched on or off.
    Engine::Event<bool> OnCheckStatusButton;
    // After every page change (turn or jump), with the new page: the drill's result page
    // refreshes its pictures here.
    Engine::Event<int> OnPageTurned;

    // The page shown.
    int iconIndex() const;
    int kanjiCount() const;
    // A turn or a run of turns is under way, from its capture to the end of its last flip.
    bool isTurning() const { return _isTurning || _isRunning; }

    void CheckActiveIcon();
    void InitIconButton();
    // For the test: no page icons, no previous and next buttons.
    void DisableSelectionIcon();
    void SetActiveButtons(bool isActive);
    void CheckCompleteIcon(int id, bool isClear);
    bool IsPageCleared(int id) const;
    bool ShownKanjiCleared() const;

    // The next and previous buttons' runs of turns.
    void NextToUnfinishedPage();
    void PrevToUnfinishedPage();
    // One turn.
    void NextClicked();
    void PrevClicked();
    // A jump to a page; "Invalid index" for one outside the icons.
    void SkipTo(int index);
    // The page changes of the turns above, two frame times after their capture.
    void DelayedNextClick();
    void DelayedPrevClick();
    void DelayedSkipTo();
    void PlayFlipSFX();

protected:
    void Start() override;
    void Update() override;

private:
    enum class Turn { Next, Prev, Skip };

    // Starts a turn: capture, then the page change after two frame times.
    bool BeginTurn(Turn turn);
    void FinishPageChange();
    Engine::Task RunToUnfinishedPage(bool forward);
    void SetButtonsFor(bool isActive);
    // The last turn has ended: buttons on, touches through.
    void EndOfTurns();
    void SetBlocker(bool on);

    std::vector<bool> _cleared;
    int _toIndex = 0;
    bool _selectionIcon = true;
    bool _isFlipping = false;
    bool _isTurning = false;
    bool _isRunning = false;
    // The page of the turn under way has changed; its serial number tells its capture apart.
    bool _pageChanged = false;
    int _turnSerial = 0;
    bool _buttonsActive = true;
    float _activeDelay = 0.25f;
    float _timer = 0.0f;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
