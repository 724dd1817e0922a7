#pragma once
// The practice drill's screen: a book page with two modes. In the introduction the stroke-order
// illustration and the sample sentences (read aloud) fill the page; in writing mode the practice
// square with the faint model picture, the guide and the stroke-order animation slides in, with
// the strip of the five written passes. Around them: the top bar of pages, the side bar (replay,
// skip, pin, erase), the kanji card and the panel of readings, stroke count and origin.
//
// For the drill controller and the instruction manager: SetData shows one kanji's record and
// raises OnPageChanged(guide, animation); SwitchToGameMode / SwitchToIntroMode move between the
// modes (at once when forced, else animated, raising OnStartAnim / OnEndAnim); the praise
// (flower circle) and the turn to the next unfinished page after a kanji's fifth pass are here.
// A view only shows: the drill controller decides what finishing a kanji leads to.
//
// A record without an animation, illustration or guide shows none (never the previous kanji's),
// and the missing piece is logged.
#include <string>

#include "app/handwrite/IDrillWritingView.h"
#include "app/menu/ViewParent.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {
class Texture;
namespace UI {
class Animator;
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane {
namespace KanjiHelpers {
class KanjiHelper;
}
namespace Managers {
class InstructionManager;
}
namespace UI {
class TopButtonManager;
namespace LessonDrill {
class BottomPanel;
class JapaneseTextParent;
class LessonDrillManager;
class ResultLesson;
class SideBarViewManager;
class SwitchIntroButton;
}  // namespace LessonDrill
}  // namespace UI
}  // namespace Tarvesk::Omblen::Stelvane

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class LessonDrillViewManager : public ViewParent, public Interfaces::IDrillWritingView {
public:
    // The page index (mod 10) whose illustration takes the special size.
    static constexpr int SPECIAL_CASE_PAGE = 6;
    // Seconds after the last sentence before the view slides into writing mode.
    static constexpr float SWITCH_AFTER_READING = 1.75f;

    // Set by the layout.
    LessonDrillManager* mnger = nullptr;
    Engine::UI::Image* titleHolder = nullptr;
    Engine::UI::Text* titleText = nullptr;
    std::string title = "れんしゅうドリル";
    float switchModeAnimDuration = 0.6f;
    // The illustration and its places (rectangles in its parent) in the two modes.
    Engine::GameObject* introImageTransform = nullptr;
    Engine::Rect gameModeImagePosition;
    Engine::Rect introModeImagePosition;
    Engine::Rect specCaseTransform;
    Engine::UI::Image* introImage = nullptr;
    // The sentence block and the writing panel and their places.
    Engine::GameObject* textTransform = nullptr;
    Engine::Rect gameModeTextPosition;
    Engine::Rect introModeTextPosition;
    Engine::GameObject* gameTransform = nullptr;
    Engine::Rect gameModePanelPosition;
    Engine::Rect introModePanelPosition;
    // The model picture in the practice square.
    Engine::UI::Image* kanjiImage = nullptr;
    Engine::GameObject* kanjiAnimParent = nullptr;
    Engine::UI::Animator* kanjiAnim = nullptr;
    // Over the side bar's card: where a replay in the introduction plays (the square is off
    // screen then). Shown only while it plays.
    Engine::GameObject* cardAnimParent = nullptr;
    Engine::UI::Animator* cardAnim = nullptr;
    Engine::GameObject* helperParent = nullptr;
    KanjiHelpers::KanjiHelper* helper = nullptr;
    ResultLesson* results = nullptr;
    Engine::UI::RawImage* mainRawResult = nullptr;
    Engine::UI::Image* hanamaruImage = nullptr;
    Engine::Vector2 hanamaruInitSize{120.0f, 120.0f};
    Engine::Vector2 hanamaruActiveSize{420.0f, 420.0f};
    float hanamaruDuration = 0.5f;
    TopButtonManager* topManager = nullptr;
    SideBarViewManager* sideViewManager = nullptr;
    BottomPanel* bottomPanel = nullptr;
    JapaneseTextParent* japParent = nullptr;
    Managers::InstructionManager* instructionManager = nullptr;
    SwitchIntroButton* switchButton = nullptr;
    // Pixels of a frame of the stroke-order animation.
    int animationSize = 512;

    Engine::Event<> OnInit;
    Engine::Event<bool> OnSwitchMode;
    Engine::Event<KanjiHelpers::KanjiHelper*, Engine::UI::Animator*> OnPageChanged;

    // The registered view; null (warned) before the drill scene made one.
    static LessonDrillViewManager* instance();

    bool isGame() const { return _isGameMode; }
    bool currentKanjiClearStatus() const override;
    void SetData(const GradeData::LessonDrillData& data) override;

    // The practice surface's side (IDrillWritingView).
    Engine::Event<bool>& modeSwitchEvent() override { return OnSwitchMode; }
    Engine::Event<>& viewActiveEvent() override { return OnViewActive; }

    void SwitchToGameMode(bool isForced);
    void SwitchToIntroMode(bool isForced);
    void SwitchMode();
    void StopSwitchMode();
    void PlayHanamaruAnimation();
    void CheckKanjiDone(bool isDone, std::shared_ptr<Engine::Texture> texture);
    void SetKanjiStrokes(const std::string& total);
    void GoToNextDrill();
    void DelayedNextDrill();
    // The turn to the next page after a finished kanji, called off (its last pass was erased).
    void CancelNextDrill();
    void DisableTopButton();
    void EnableTopButton();
    void CallOnMenu();
    void CallOffMenu();
    void Init();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task DelayedSwitchToGame();
    // Puts the three moving parts at their places of one mode, at once or over the switch time.
    void PlaceParts(bool gameMode, bool animated);
    Engine::Rect ImageRectFor(bool gameMode) const;
    void ShowAnimation(const GradeData::LessonDrillData& data);
    // A stroke-order player filling `parent`; `hidden` (the player itself when null) is hidden
    // until it plays and again once it has faded after playing.
    Engine::UI::Animator* AddAnimator(const GradeData::LessonDrillData& data, Engine::GameObject* parent,
                                      Engine::GameObject* hidden);
    void ShowGuide(const GradeData::LessonDrillData& data);
    void SetTopButtons(bool active);

    bool _isGameMode = false;
    Engine::UI::CanvasGroup* _gameCanvasGroup = nullptr;
    Engine::TaskHandle _delayedSwitch;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
