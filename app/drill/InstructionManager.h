#pragma once
// Guides the child through one kanji of the practice drill: five passes over the kanji, each
// stroke judged by the practice surface against the current step of the stroke guide.
//
// For the drill scene: the view raises OnPageChanged with each new page's guide and animation;
// this manager reads how many passes the kanji already has, plays the stroke-order animation and
// the "gokai" voice before the first pass, fades the model picture pass by pass (PassRules) and
// hides the guide markers after the third. After the last stroke of a pass it plays the correct
// sound and, a second later, has the writing area captured; the cut-out ink goes into the result
// strip and is saved through the drill controller (try count pass + 1 and the pass's picture).
// After the fifth pass it raises the strip's OnResultIsFull, then the controller's OnClearGame.
// The side bar's erase button restarts a pass (ResetHelper) or, on an empty surface, takes the
// last saved pass back (RemoveLastKanji).
//
// A stroke missed twice is hinted (StrokeHint: a dot runs along it, its start marker pulses);
// missed four times it is drawn for the child by the surface and the pass goes on; such a pass
// counts and is stored with the mark that a stroke was given (PassRules::HelpAfterMisses).
//
// A kanji without a stroke guide still shows its animation and its model picture; nothing can
// be traced on it (logged once per page). A capture still pending when the child leaves the
// drill is dropped: no picture, no try counted.
#include <memory>

#include "app/handwrite/IStrokeInstruction.h"
#include "app/handwrite/Step.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TaskHandle.h"

namespace Engine {
class GameObject;
class Image;
namespace UI {
class Animator;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane {
namespace Handwrite {
class RenshuuDrawer;
}
namespace KanjiHelpers {
class KanjiHelper;
}
namespace Screenshot {
class ScreenshotHandler;
}
namespace UI {
class PageControl;
namespace LessonDrill {
class LessonDrillManager;
class LessonDrillViewManager;
class ResultLesson;
class StrokeHint;
class SwitchIntroButton;
}  // namespace LessonDrill
}  // namespace UI
namespace Managers {
class PlayDataManager;
}
}  // namespace Tarvesk::Omblen::Stelvane

namespace Tarvesk::Omblen::Stelvane::Managers {

class InstructionManager : public Engine::Component, public Interfaces::IStrokeInstruction {
public:
    // Seconds before the animation sequence starts.
    float animDelay = 0.5f;
    // Seconds between the last correct stroke of a pass and its capture.
    float captureDelay = 1.0f;

    // The page's current animation and guide (from OnPageChanged).
    Engine::UI::Animator* kanjiAnim = nullptr;
    KanjiHelpers::KanjiHelper* kanjiHelper = nullptr;

    // Set by the layout.
    Engine::UI::Image* kanjiImage = nullptr;
    UI::LessonDrill::LessonDrillManager* mnger = nullptr;
    UI::LessonDrill::LessonDrillViewManager* viewManager = nullptr;
    Screenshot::ScreenshotHandler* screenshotHandler = nullptr;
    UI::LessonDrill::ResultLesson* results = nullptr;
    UI::LessonDrill::SwitchIntroButton* switchButton = nullptr;
    UI::PageControl* pageControl = nullptr;
    Handwrite::RenshuuDrawer* drawer = nullptr;
    Engine::GameObject* inputBlocker = nullptr;
    UI::LessonDrill::StrokeHint* strokeHint = nullptr;

    Engine::Event<const KanjiHelpers::Step&> OnStepChanged;

    // The registered manager; null (warned) before the drill scene made one.
    static InstructionManager* instance();

    // The practice surface's side (IStrokeInstruction).
    int correctkanji() const override { return _correctkanji; }
    void NextHelper() override;
    void MissedStroke() override;
    Engine::Event<const KanjiHelpers::Step&>& stepChangedEvent() override { return OnStepChanged; }

    float animDuration() const { return _animDuration; }
    // The stroke-order sequence is running and animations are not skipped.
    bool isAnimating() const;
    void SetIsPlayingAnimation(bool value) { _isPlayingAnimation = value; }
    int GetKanjiWritten() const { return _correctkanji; }
    int _currentHelperIndex() const { return _helper; }

    void OnPageChange(KanjiHelpers::KanjiHelper* help, Engine::UI::Animator* anim);
    void OnChangeMode(bool gameMode);
    void OnSwitchToGameMode();
    void ForceSwitchToGame();
    void ResetHelper(bool isErase);
    void RemoveLastKanji();
    void ResetCounter();
    void BtnCancelAnimationDrawKanji();
    void StopQueuedVoices();
    void ChangeKanjiSpriteAlpha(float numb);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Engine::Task _InitAnimation();
    Engine::Task _EnqueueVoice();
    void PostAnimation();
    void OnCorrectWrite();
    // The current stroke starts with no miss and no hint.
    void ResetMisses();
    void OnPassCaptured(std::shared_ptr<const Engine::Image> txt);
    // Step 0 shown and announced, the next step to present is 1.
    void PresentFirstStep();
    void SetSideButtons(bool interactable);
    void SetInputBlocker(bool on);
    // The pass count of the page's kanji as stored, within 0–5.
    int StoredPasses() const;
    int pageIndex() const;
    bool hasGuide() const;
    bool skipIntro() const;
    bool skipAnim() const;
    bool isGameMode() const;

    bool _isPlayingAnimation = false;
    int _correctkanji = 0;
    int _helper = 0;
    float _animDuration = 0.0f;
    bool _hasPlayedMouichodu = false;
    // Misses on the current stroke; whether a stroke of this pass was drawn for the child.
    int _misses = 0;
    bool _strokeGiven = false;
    Engine::TaskHandle _initAnimation;
    Engine::TaskHandle _enqueueVoice;
    PlayDataManager* _playData = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::Managers
