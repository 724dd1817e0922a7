#include "app/drill/LessonDrillViewManager.h"

#include "app/content/StrokeAnimationTemplate.h"
#include "app/drill/BottomPanel.h"
#include "app/drill/InstructionManager.h"
#include "app/drill/JapaneseTextParent.h"
#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonRules.h"
#include "app/drill/ResultLesson.h"
#include "app/drill/SideBarViewManager.h"
#include "app/drill/SwitchIntroButton.h"
#include "app/handwrite/KanjiHelper.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/ui/Palette.h"
#include "engine/core/Singleton.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/vector/StrokeAnimationPlayer.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

using Engine::Ease;

namespace {
constexpr const char* NEXT_DRILL = "DelayedNextDrill";
// Seconds from a kanji's fifth pass to the turn to the next page.
constexpr float NEXT_DRILL_DELAY = 1.5f;
// How often a page turn held by a question looks again.
constexpr float ASKING_POLL = 0.25f;
// A finished stroke-order animation fades away over this, showing the model picture again.
constexpr float ANIMATION_FADE = 0.5f;

void Place(Engine::GameObject* object, Engine::Rect rect) {
    object->transform().anchoredPosition = rect.min();
    object->transform().sizeDelta = rect.size();
}

Engine::Tween Move(Engine::GameObject* object, Engine::Rect rect, float duration, Ease ease) {
    Engine::Tweens::Size(object->transform(), rect.size(), duration).SetEase(ease);
    return std::move(Engine::Tweens::Move(object->transform(), rect.min(), duration).SetEase(ease));
}
}  // namespace

LessonDrillViewManager* LessonDrillViewManager::instance() {
    return Engine::Singleton<LessonDrillViewManager>::GetOrWarn();
}

void LessonDrillViewManager::Awake() { Engine::Singleton<LessonDrillViewManager>::Set(this); }

void LessonDrillViewManager::Init() {
    if (gameTransform) {
        _gameCanvasGroup = gameTransform->GetComponent<Engine::UI::CanvasGroup>();
        if (!_gameCanvasGroup) _gameCanvasGroup = gameTransform->AddComponent<Engine::UI::CanvasGroup>();
    }
    OnInit.Raise();
    if (!introImageTransform || !gameTransform) {
        Engine::Log::Error("Image Intro or game Transform haven't initialized!");
    }
}

void LessonDrillViewManager::Start() {
    _isGameMode = false;
    _isOpen = false;
    Init();
    PlaceOffScreen(-1.0f);

    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    if (titleText && playData) titleText->text = playData->menuTabTitle();
    if (titleHolder && playData) titleHolder->color = Palette::Content(playData->currentContentId());

    OnViewActive += [this] { CallOnMenu(); };
    OnViewDeactive += [this] { CallOffMenu(); };
    if (results) results->OnResultIsFull += [this] { GoToNextDrill(); };
    if (topManager && mnger) {
        topManager->totalClear = mnger;
        topManager->kanjiCounter = mnger;
    }
    if (japParent) {
        japParent->OnDonePlayingSampleRead += [this] {
            StopTask(_delayedSwitch);
            _delayedSwitch = StartTask(DelayedSwitchToGame());
        };
    }
    if (introImageTransform && gameTransform) PlaceParts(false, false);
    if (_gameCanvasGroup) _gameCanvasGroup->interactable = false;
    hasInitialized = true;
}

bool LessonDrillViewManager::currentKanjiClearStatus() const { return mnger && mnger->currentKanjiClearStatus(); }

void LessonDrillViewManager::SetData(const GradeData::LessonDrillData& data) {
    if (kanjiImage) {
        kanjiImage->SetTexture(data.kanjiSpriteLarge);
        kanjiImage->preserveAspect = true;
        kanjiImage->SetEnabled(static_cast<bool>(data.kanjiSpriteLarge));
        if (!data.kanjiSpriteLarge) Engine::Log::Warning("The kanji {0} has no large picture", data.name);
    }
    if (sideViewManager) sideViewManager->SetImage(data.kanjiSpriteLarge, data.kanjiDescSprite);
    ShowAnimation(data);

    if (introImage) {
        introImage->gameObject()->SetActive(static_cast<bool>(data.introSprite));
        if (data.introSprite) {
            introImage->SetTexture(data.introSprite);
            introImage->color = Engine::Color::White();
            introImage->preserveAspect = true;
            introImage->transform().localScale = {1.0f, 1.0f};
        } else {
            Engine::Log::Warning("The kanji {0} has no stroke-order illustration", data.name);
        }
    }
    if (bottomPanel) bottomPanel->SetData(data);
    ShowGuide(data);
    if (japParent) japParent->InitData(data.speeches);
    if (introImageTransform && !_isGameMode) Place(introImageTransform, ImageRectFor(false));
    OnPageChanged.Raise(helper, kanjiAnim);
}

Engine::UI::Animator* LessonDrillViewManager::AddAnimator(const GradeData::LessonDrillData& data, Engine::GameObject* parent,
                                                         Engine::GameObject* hidden) {
    Engine::GameObject* object = Engine::GameObject::Create("Kanji Animation", parent);
    object->transform().Stretch();
    object->AddComponent<Engine::UI::RawImage>();
    auto* animator = object->AddComponent<Engine::UI::Animator>();
    animator->clips.push_back({data.name, "play",
                               std::make_shared<Engine::Vector::StrokeAnimationPlayer>(data.kanjiAnim->animation,
                                                                                       animationSize, animationSize)});
    // Once played, the animation fades and gives its place back to the picture under it.
    if (!hidden) hidden = object;
    animator->OnClipFinished += [object, hidden](const std::string&) {
        if (auto* image = object->GetComponent<Engine::UI::RawImage>()) {
            Engine::UI::UITweens::Fade(*image, 0.0f, ANIMATION_FADE).OnComplete([object, hidden] {
                hidden->SetActive(false);
                if (auto* shown = object->GetComponent<Engine::UI::RawImage>()) shown->color.a = 1.0f;
            });
        }
    };
    hidden->SetActive(false);
    return animator;
}

void LessonDrillViewManager::ShowAnimation(const GradeData::LessonDrillData& data) {
    for (Engine::UI::Animator* old : {kanjiAnim, cardAnim}) {
        if (old) Engine::Object::Destroy(old->gameObject());
    }
    kanjiAnim = nullptr;
    cardAnim = nullptr;
    if (cardAnimParent) cardAnimParent->SetActive(false);
    if (data.kanjiAnim && kanjiAnimParent) {
        kanjiAnim = AddAnimator(data, kanjiAnimParent, nullptr);
        if (cardAnimParent) cardAnim = AddAnimator(data, cardAnimParent, cardAnimParent);
    } else {
        Engine::Log::Warning("The kanji {0} has no stroke-order animation", data.name);
    }
    if (sideViewManager) {
        sideViewManager->kanjiAnim = kanjiAnim;
        sideViewManager->cardAnim = cardAnim;
    }
}

void LessonDrillViewManager::ShowGuide(const GradeData::LessonDrillData& data) {
    if (helper) Engine::Object::Destroy(helper->gameObject());
    helper = nullptr;
    if (!helperParent) return;
    helper = KanjiHelpers::KanjiHelper::Build(helperParent, data.kanjiHelper.Get().get(), data.name);
    if (helper) {
        const int last = static_cast<int>(helperParent->childCount()) - 1;
        helper->gameObject()->SetSiblingIndex(std::max(0, last - 1));
    }
}

Engine::Rect LessonDrillViewManager::ImageRectFor(bool gameMode) const {
    const bool special = mnger && mnger->currentIndex() % LessonRules::KANJI_PER_LESSON == SPECIAL_CASE_PAGE;
    if (gameMode) return special ? specCaseTransform : gameModeImagePosition;
    return introModeImagePosition;
}

void LessonDrillViewManager::PlaceParts(bool gameMode, bool animated) {
    const Engine::Rect image = ImageRectFor(gameMode);
    const Engine::Rect text = gameMode ? gameModeTextPosition : introModeTextPosition;
    const Engine::Rect panel = gameMode ? gameModePanelPosition : introModePanelPosition;
    if (!animated) {
        Place(introImageTransform, image);
        if (textTransform) Place(textTransform, text);
        Place(gameTransform, panel);
        return;
    }
    Move(introImageTransform, image, switchModeAnimDuration, Ease::OutCubic);
    if (textTransform) Move(textTransform, text, switchModeAnimDuration, Ease::OutCubic);
    Move(gameTransform, panel, switchModeAnimDuration, Ease::OutCubic)
        .OnStart([this, gameMode] {
            OnStartAnim.Raise();
            SetTopButtons(false);
            _isGameMode = gameMode;
        })
        .OnComplete([this, gameMode] {
            OnEndAnim.Raise();
            SetTopButtons(true);
            if (_gameCanvasGroup) _gameCanvasGroup->interactable = gameMode;
        });
}

void LessonDrillViewManager::SwitchToGameMode(bool isForced) {
    if (isForced && instructionManager) instructionManager->ForceSwitchToGame();
    if (_isGameMode || !introImageTransform || !gameTransform) return;
    StopTask(_delayedSwitch);
    if (isForced) {
        PlaceParts(true, false);
        if (_gameCanvasGroup) _gameCanvasGroup->interactable = true;
        _isGameMode = true;
        if (switchButton) switchButton->Move(true);
    } else {
        PlaceParts(true, true);
    }
    if (japParent) japParent->StopSampleSound();
}

void LessonDrillViewManager::SwitchToIntroMode(bool isForced) {
    if (!_isGameMode || !introImageTransform || !gameTransform) return;
    if (isForced) {
        PlaceParts(false, false);
        if (_gameCanvasGroup) _gameCanvasGroup->interactable = false;
        _isGameMode = false;
        if (switchButton) switchButton->Move(true);
    } else {
        PlaceParts(false, true);
    }
}

void LessonDrillViewManager::SwitchMode() {
    const bool toGame = !_isGameMode;
    if (_isGameMode) {
        SwitchToIntroMode(false);
        if (mnger) mnger->ClearDrawer();
    } else {
        SwitchToGameMode(false);
    }
    // The mode being switched to: the move itself sets the flag only as it starts.
    OnSwitchMode.Raise(toGame);
}

void LessonDrillViewManager::StopSwitchMode() { StopTask(_delayedSwitch); }

Engine::Task LessonDrillViewManager::DelayedSwitchToGame() {
    SetTopButtons(false);
    co_await Engine::WaitSeconds(SWITCH_AFTER_READING);
    // A stroke order replayed in the introduction is watched to its end first.
    co_await Engine::WaitWhile([this] { return sideViewManager && sideViewManager->isReplaying(); });
    SwitchToGameMode(false);
    if (switchButton) switchButton->Move(false);
}

void LessonDrillViewManager::PlayHanamaruAnimation() {
    if (mnger) mnger->isBusy = true;
    if (!hanamaruImage) return;
    Engine::Tweens::Kill(&hanamaruImage->transform());
    hanamaruImage->color = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    hanamaruImage->transform().sizeDelta = hanamaruInitSize;
    hanamaruImage->gameObject()->SetActive(true);
    Engine::UI::UITweens::Fade(*hanamaruImage, 1.0f, hanamaruDuration).SetEase(Ease::InCirc);
    Engine::Tweens::Size(hanamaruImage->transform(), hanamaruActiveSize, hanamaruDuration).SetEase(Ease::InBack);
}

void LessonDrillViewManager::CheckKanjiDone(bool isDone, std::shared_ptr<Engine::Texture> texture) {
    if (!hanamaruImage || !mainRawResult) return;
    Engine::Tweens::Kill(&hanamaruImage->transform());
    hanamaruImage->gameObject()->SetActive(isDone);
    hanamaruImage->color.a = isDone ? 1.0f : 0.0f;
    hanamaruImage->transform().sizeDelta = isDone ? hanamaruActiveSize : hanamaruInitSize;
    mainRawResult->texture = isDone ? std::move(texture) : nullptr;
    mainRawResult->gameObject()->SetActive(isDone && mainRawResult->texture);
}

void LessonDrillViewManager::SetKanjiStrokes(const std::string& total) {
    if (bottomPanel) bottomPanel->SetStrokes(total);
}

void LessonDrillViewManager::GoToNextDrill() {
    if (!mnger) return;
    // The clear list is not refreshed yet: the kanji just finished still counts as not cleared.
    const FinishOutcome outcome = LessonRules::OnKanjiFinished(mnger->kanjiClear(), mnger->currentIndex());
    if (!outcome.turnsPage) return;
    PlayHanamaruAnimation();
    Invoke(NEXT_DRILL, NEXT_DRILL_DELAY, [this] { DelayedNextDrill(); });
}

void LessonDrillViewManager::CancelNextDrill() { CancelInvoke(NEXT_DRILL); }

void LessonDrillViewManager::DelayedNextDrill() {
    if (mnger && mnger->flow().isLeaving()) return;
    // While the child is asked whether to erase the finished kanji, the page waits for the answer.
    if (sideViewManager && sideViewManager->isAskingToErase()) {
        Invoke(NEXT_DRILL, ASKING_POLL, [this] { DelayedNextDrill(); });
        return;
    }
    if (topManager) topManager->OnNextClicked.Raise();
}

void LessonDrillViewManager::SetTopButtons(bool active) {
    if (topManager) topManager->SetActiveButtons(active);
}

void LessonDrillViewManager::DisableTopButton() {
    SetTopButtons(false);
    if (sideViewManager) sideViewManager->SetInteractableButtons(false);
}

void LessonDrillViewManager::EnableTopButton() {
    SetTopButtons(true);
    if (sideViewManager) sideViewManager->SetInteractableButtons(true);
}

void LessonDrillViewManager::CallOnMenu() { SlideIn(Ease::OutCirc); }

void LessonDrillViewManager::CallOffMenu() {
    CancelInvoke(NEXT_DRILL);
    SlideOut(SlideDirection::Down, Ease::InCirc, [this] {
        SwitchToIntroMode(true);
        view().SetActive(false);
        Managers::GarbageCollectorManager::Collect();
        if (!isOpen() && mnger) mnger->OnSceneClosed.Raise();
    });
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
