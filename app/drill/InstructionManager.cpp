#include "app/drill/InstructionManager.h"

#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/PassRules.h"
#include "app/drill/ResultLesson.h"
#include "app/drill/SideBarViewManager.h"
#include "app/drill/SoundManager.h"
#include "app/drill/StrokeHint.h"
#include "app/drill/SwitchIntroButton.h"
#include "app/handwrite/KanjiHelper.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/menu/PageControl.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "engine/core/Singleton.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

namespace {
constexpr const char* POST_ANIMATION = "PostAnimation";
constexpr const char* CORRECT_WRITE = "OnCorrectWrite";
// Seconds from a switch (or a skipped animation) to the first pass.
constexpr float POST_ANIMATION_DELAY = 0.5f;
// The "gokai" voice's wait when animations are skipped.
constexpr float SKIPPED_ANIMATION_VOICE_DELAY = 0.65f;
}  // namespace

InstructionManager* InstructionManager::instance() { return Engine::Singleton<InstructionManager>::GetOrWarn(); }

void InstructionManager::Awake() {
    Engine::Singleton<InstructionManager>::Set(this);
    _playData = PlayDataManager::instance();
    _animDuration = 0.0f;
    if (!mnger) mnger = UI::LessonDrill::LessonDrillManager::instance();
    if (viewManager) {
        viewManager->OnPageChanged += [this](KanjiHelpers::KanjiHelper* help, Engine::UI::Animator* anim) {
            OnPageChange(help, anim);
        };
        viewManager->OnSwitchMode += [this](bool gameMode) { OnChangeMode(gameMode); };
        viewManager->OnEndAnim += [this] { OnSwitchToGameMode(); };
    }
    if (screenshotHandler) {
        screenshotHandler->OnDoneCrop.Clear();
        screenshotHandler->OnDoneCrop += [this](Screenshot::Capture txt) { OnPassCaptured(std::move(txt)); };
    }
    if (switchButton) {
        switchButton->OnStartMove += [this] { SetInputBlocker(true); };
        switchButton->OnFinishMove += [this] {
            // The move is over: nothing else would lift the blocker on the way into the
            // introduction, and in writing mode the buttons answer while the stroke order plays.
            SetInputBlocker(false);
            if (_correctkanji < PassRules::PASS_COUNT) ResetHelper(false);
        };
    }
}

void InstructionManager::OnDestroy() {
    if (screenshotHandler) screenshotHandler->OnDoneCrop.Clear();
}

void InstructionManager::Update() {
    if (_correctkanji < PassRules::PASS_COUNT - 1 && kanjiImage && !kanjiImage->gameObject()->activeSelf()) {
        kanjiImage->gameObject()->SetActive(true);
    }
}

bool InstructionManager::isAnimating() const { return _isPlayingAnimation && !skipAnim(); }

int InstructionManager::pageIndex() const { return pageControl ? pageControl->currentIndex : 0; }

bool InstructionManager::hasGuide() const { return kanjiHelper && !kanjiHelper->steps.empty(); }

bool InstructionManager::skipIntro() const { return _playData && _playData->currentSettingData().skipIntro(); }

bool InstructionManager::skipAnim() const { return _playData && _playData->currentSettingData().skipAnim(); }

bool InstructionManager::isGameMode() const { return viewManager && viewManager->isGame(); }

int InstructionManager::StoredPasses() const {
    if (!_playData) return 0;
    const int lesson = _playData->currentLessonId();
    GradeProgress::Kanji* kanji = _playData->GetKanjiAt(_playData->currentContentId(), lesson, pageIndex());
    return kanji ? PassRules::PassesFromStored(kanji->totalClear, lesson, pageIndex()) : 0;
}

void InstructionManager::ChangeKanjiSpriteAlpha(float numb) {
    Engine::Log::Info("Change the alpha to: {0}", numb);
    if (!kanjiImage) return;
    kanjiImage->color.a = std::clamp(numb, 0.0f, 1.0f);
}

void InstructionManager::SetInputBlocker(bool on) {
    if (inputBlocker) inputBlocker->SetActive(on);
}

void InstructionManager::SetSideButtons(bool interactable) {
    if (viewManager && viewManager->sideViewManager) viewManager->sideViewManager->SetInteractableButtons(interactable);
}

void InstructionManager::OnPageChange(KanjiHelpers::KanjiHelper* help, Engine::UI::Animator* anim) {
    _hasPlayedMouichodu = false;
    SetInputBlocker(true);
    if (drawer) drawer->ResetPointer(false);
    StopQueuedVoices();
    CancelInvoke(CORRECT_WRITE);

    kanjiAnim = anim;
    kanjiHelper = help;
    ResetMisses();
    _strokeGiven = false;
    if (kanjiHelper) kanjiHelper->gameObject()->SetActive(false);
    _helper = 0;

    _correctkanji = StoredPasses();
    ChangeKanjiSpriteAlpha(PassRules::PageOpenAlpha(_correctkanji));
    // A finished kanji has no pass left to switch to; another page's kanji may.
    if (switchButton) switchButton->gameObject()->SetActive(_correctkanji < PassRules::PASS_COUNT);
    if (_correctkanji > 0 || skipIntro()) {
        if (viewManager) viewManager->SwitchToGameMode(true);
    }

    _animDuration = 0.0f;
    if (_correctkanji <= 0 && kanjiAnim && !kanjiAnim->clips.empty()) {
        const Engine::UI::AnimationClip& clip = kanjiAnim->clips.front();
        _animDuration = clip.length();
        Engine::Log::Info("Get animation duration \"{0}\" from animation name: {1}", _animDuration, clip.name);
    }

    SetInputBlocker(false);
    if (hasGuide()) {
        OnStepChanged.Raise(kanjiHelper->steps[static_cast<size_t>(_helper)]);
    } else {
        const auto* data = mnger ? mnger->GetDataAt(pageIndex()) : nullptr;
        Engine::Log::Warning("The kanji {0} has no stroke guide: only its animation and model picture are shown",
                             data ? data->name : std::to_string(pageIndex()));
    }
}

void InstructionManager::OnSwitchToGameMode() {
    if (skipIntro()) {
        // Without introductions the slide starts no animation that would lift the blocker later;
        // an introduction reached by the arrow still answers its buttons.
        SetInputBlocker(false);
        return;
    }
    if (isGameMode()) {
        StopTask(_initAnimation);
        _initAnimation = StartTask(_InitAnimation());
    }
}

void InstructionManager::ForceSwitchToGame() {
    if (!(skipIntro() && skipAnim())) {
        StopTask(_initAnimation);
        _initAnimation = StartTask(_InitAnimation());
        return;
    }
    Invoke(POST_ANIMATION, POST_ANIMATION_DELAY, [this] { PostAnimation(); });
    if (_correctkanji <= 0) {
        StopTask(_enqueueVoice);
        _enqueueVoice = StartTask(_EnqueueVoice());
    }
}

Engine::Task InstructionManager::_InitAnimation() {
    co_await Engine::WaitSeconds(animDelay);
    if (_correctkanji <= PassRules::PASS_COUNT - 1) {
        Engine::Log::Info("Call delayed method of post animation..");
        CancelInvoke(POST_ANIMATION);
        // The stroke order plays only before the first pass: after one, the pass starts at once.
        const bool plays = !skipAnim() && _correctkanji <= 0;
        Invoke(POST_ANIMATION, plays ? _animDuration + POST_ANIMATION_DELAY : POST_ANIMATION_DELAY,
               [this] { PostAnimation(); });
        if (_correctkanji <= 0) {
            StopTask(_enqueueVoice);
            _enqueueVoice = StartTask(_EnqueueVoice());
        }
        if (skipAnim()) co_return;
    }
    co_await Engine::WaitEndOfFrame();
    if (_correctkanji > 0 || _isPlayingAnimation) co_return;
    _isPlayingAnimation = true;
    SoundManager::instance()->PlayKakijyun();
    if (kanjiAnim) {
        kanjiAnim->gameObject()->SetActive(true);
        kanjiAnim->SetTrigger("play");
    }
}

Engine::Task InstructionManager::_EnqueueVoice() {
    SetSideButtons(false);
    float wait = skipAnim() ? SKIPPED_ANIMATION_VOICE_DELAY : _animDuration;
    if (skipIntro()) wait += 1.0f;
    co_await Engine::WaitSeconds(wait);
    SoundManager::instance()->PlayGokai();
    _isPlayingAnimation = false;
    SetSideButtons(true);
}

void InstructionManager::PostAnimation() {
    if (_correctkanji <= PassRules::PASS_COUNT - 1) {
        Engine::Log::Info("Running post animation method...");
        ResetHelper(false);
    }
    Engine::Log::Info("Is game: {0}", isGameMode() ? "True" : "False");
    SetInputBlocker(false);
    if (isGameMode() && kanjiHelper) kanjiHelper->gameObject()->SetActive(true);
}

void InstructionManager::BtnCancelAnimationDrawKanji() {
    CancelInvoke(POST_ANIMATION);
    if (kanjiAnim) kanjiAnim->gameObject()->SetActive(false);
    _isPlayingAnimation = false;
    PostAnimation();
}

void InstructionManager::OnChangeMode(bool) {
    StopQueuedVoices();
    _isPlayingAnimation = false;
}

void InstructionManager::StopQueuedVoices() {
    StopTask(_initAnimation);
    CancelInvoke(POST_ANIMATION);
    // The voice sequence holds the side bar's buttons off until it ends: stopped, it gives them back.
    if (StopTask(_enqueueVoice)) SetSideButtons(true);
    _isPlayingAnimation = false;
}

void InstructionManager::ResetMisses() {
    _misses = 0;
    if (strokeHint) strokeHint->Hide();
}

void InstructionManager::MissedStroke() {
    if (!hasGuide() || !drawer) return;
    ++_misses;
    switch (PassRules::HelpAfterMisses(_misses)) {
        case StrokeHelp::Give:
            if (strokeHint) strokeHint->Hide();
            if (drawer->GiveStroke()) {
                Engine::Log::Info("Stroke {0} missed {1} times: it is drawn for the child", _helper, _misses);
                _strokeGiven = true;
            }
            break;
        case StrokeHelp::Hint:
            if (strokeHint && !strokeHint->shown()) strokeHint->Show(drawer->lineStep);
            break;
        case StrokeHelp::None: break;
    }
}

void InstructionManager::NextHelper() {
    if (!hasGuide()) return;
    ResetMisses();
    if (_helper >= static_cast<int>(kanjiHelper->steps.size())) {
        SoundManager::instance()->PlayCorrectSound(true);
        if (viewManager) viewManager->DisableTopButton();
        SetSideButtons(false);
        SetInputBlocker(true);
        if (mnger) mnger->flow().CaptureRequested();
        Invoke(CORRECT_WRITE, captureDelay, [this] { OnCorrectWrite(); });
        return;
    }
    SoundManager::instance()->PlayButtonSFX(0);
    kanjiHelper->SetStep(_helper);
    OnStepChanged.Raise(kanjiHelper->steps[static_cast<size_t>(_helper)]);
    ++_helper;
}

void InstructionManager::OnCorrectWrite() {
    SetInputBlocker(false);
    if (viewManager) viewManager->EnableTopButton();
    SetSideButtons(true);
    if (!mnger || !mnger->flow().TakePendingCapture()) {
        Engine::Log::Info("The drill is closing: the finished pass is not captured");
        return;
    }
    if (screenshotHandler) screenshotHandler->TakeScreenShot();
}

void InstructionManager::OnPassCaptured(std::shared_ptr<const Engine::Image> txt) {
    if (!mnger || mnger->flow().isLeaving()) {
        Engine::Log::Info("The drill is closing: the captured pass is not kept");
        return;
    }
    if (!txt) {
        Engine::Log::Error("The capture of pass {0} of kanji {1} failed; the pass is not counted", _correctkanji + 1,
                           pageIndex());
        ResetHelper(true);
        return;
    }
    if (_correctkanji >= PassRules::PASS_COUNT) return;
    if (results) results->SetRawImage(txt, _correctkanji);
    mnger->SaveWrittenData(txt, pageIndex(), _correctkanji, _strokeGiven);
    ++_correctkanji;
    if (_correctkanji > PassRules::PASS_COUNT - 1 && switchButton) switchButton->gameObject()->SetActive(false);
    ResetHelper(false);
}

void InstructionManager::PresentFirstStep() {
    kanjiHelper->SetStep(0);
    OnStepChanged.Raise(kanjiHelper->steps.front());
    _helper = 1;
}

void InstructionManager::ResetHelper(bool isErase) {
    if (!hasGuide()) return;
    _helper = 0;
    ResetMisses();
    _strokeGiven = false;
    const PassPlan plan = PassRules::PlanFor(_correctkanji);
    if (plan.markersShown) {
        if (*plan.markersShown) {
            kanjiHelper->gameObject()->SetActive(true);
            kanjiHelper->SetHelperStatus(false, false);
        } else {
            kanjiHelper->SetHelperStatus(true, true);
        }
    }
    if (plan.modelAlpha) ChangeKanjiSpriteAlpha(*plan.modelAlpha);
    switch (PassRules::VoiceAtPassStart(_correctkanji, isErase, _hasPlayedMouichodu, _animDuration, isGameMode())) {
        case PassVoice::Moichidou:
            SoundManager::instance()->PlayMouichidou();
            _hasPlayedMouichodu = true;
            break;
        case PassVoice::Saigou: SoundManager::instance()->PlaySaigo(); break;
        case PassVoice::None: break;
    }
    if (plan.restartsSurface) {
        OnStepChanged.Raise(kanjiHelper->steps.front());
        if (drawer) drawer->ResetPointer(false);
    }
    if (plan.completesKanji) {
        Engine::Log::Info("This drill is complete. Go to next drill");
        if (results) results->OnResultIsFull.Raise();
        if (mnger) mnger->OnClearGame.Raise();
    }
    PresentFirstStep();
}

void InstructionManager::RemoveLastKanji() {
    if (_correctkanji <= 0) return;
    Engine::Log::Info("Removing kanji at: {0}-{1}", pageIndex(), _correctkanji);
    if (_correctkanji == 1) _animDuration = 0.1f;
    --_correctkanji;
    if (mnger) mnger->ClearKanji();
    if (mnger) mnger->TakeBackPass(pageIndex(), _correctkanji);
    if (results) results->LoadRawImage();
    if (switchButton) switchButton->gameObject()->SetActive(true);
    ResetHelper(true);
}

void InstructionManager::ResetCounter() {
    _correctkanji = StoredPasses();
    _helper = 0;
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
