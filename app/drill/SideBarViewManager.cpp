#include "app/drill/SideBarViewManager.h"

#include <algorithm>

#include "app/drill/InstructionManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/PassRules.h"
#include "app/drill/SoundManager.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/menu/PageControl.h"
#include "app/progress/PlayDataManager.h"
#include "app/settings/AlertPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

namespace {
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Engine::UI::Image* ButtonImage(Engine::UI::Button* button) {
    return button ? button->gameObject()->GetComponent<Engine::UI::Image>() : nullptr;
}
}  // namespace

void SideBarViewManager::Start() {
    if (playAnimButton) playAnimButton->onClick += [this] { Replay(); };
    if (skipAnimButton) skipAnimButton->onClick += [this] { Skip(); };
    if (pinnedButton) pinnedButton->onClick += [this] { TogglePin(); };
    if (clearButton) clearButton->onClick += [this] { Erase(); };
    if (Engine::UI::Image* skip = ButtonImage(skipAnimButton)) {
        _activeSkipColor = skip->color;
        _disableSkipColor = skip->color;
        _disableSkipColor.a = 0.0f;
        skip->color = _disableSkipColor;
    }
    if (viewManager) {
        viewManager->OnPageChanged += [this](auto*, auto*) {
            EndReplay();
            ColourPin();
        };
    }
}

void SideBarViewManager::Update() {
    const bool animating = instructionManager && instructionManager->isAnimating();
    if (animating != _isActive) {
        _isActive = animating;
        _progress = 0.0f;
    }
    _progress = std::clamp(_progress + Engine::Time::deltaTime / lerpDuration, 0.0f, 1.0f);
    if (Engine::UI::Image* skip = ButtonImage(skipAnimButton)) {
        const float t = std::clamp(2.0f * _progress, 0.0f, 1.0f);
        skip->color = _isActive ? Lerp(_disableSkipColor, _activeSkipColor, t) : Lerp(skip->color, _disableSkipColor, t);
        skipAnimButton->interactable = _isActive;
    }
}

bool SideBarViewManager::isAskingToErase() const { return eraseConfirm && eraseConfirm->gameObject()->activeSelf(); }

void SideBarViewManager::SetInteractableButtons(bool on) {
    for (Engine::UI::Button* button : {playAnimButton, pinnedButton, clearButton, skipAnimButton}) {
        if (button) button->interactable = on;
    }
}

void SideBarViewManager::SetImage(std::shared_ptr<Engine::Texture> kanjiTexture, std::shared_ptr<Engine::Texture> desc) {
    if (kanji) {
        kanji->SetTexture(kanjiTexture);
        kanji->preserveAspect = true;
        kanji->SetEnabled(static_cast<bool>(kanjiTexture));
    }
    if (kanjiDesc) {
        kanjiDesc->SetTexture(desc);
        kanjiDesc->preserveAspect = true;
        kanjiDesc->SetEnabled(static_cast<bool>(desc));
    }
}

void SideBarViewManager::Replay() {
    Managers::SoundManager::instance()->PlayButtonSFX(0);
    if (!kanjiAnim || _replaying) return;
    _replay = StartTask(ReplayAnimation());
}

Engine::Task SideBarViewManager::ReplayAnimation() {
    _replaying = true;
    // In the introduction the writing square is off screen: the stroke order plays over the card.
    _replayInSquare = !cardAnim || (viewManager && viewManager->isGame());
    Engine::UI::Animator* animator = _replayInSquare ? kanjiAnim : cardAnim;
    if (_replayInSquare && instructionManager) instructionManager->SetIsPlayingAnimation(true);
    Engine::GameObject* object = animator->gameObject();
    if (auto* image = object->GetComponent<Engine::UI::RawImage>()) image->color.a = 1.0f;
    object->SetActive(true);
    if (!_replayInSquare && viewManager && viewManager->cardAnimParent) viewManager->cardAnimParent->SetActive(true);
    if (playAnimButton) playAnimButton->interactable = false;
    animator->SetTrigger("play");
    const float length = animator->clips.empty() ? 0.0f : animator->clips.front().length();
    co_await Engine::WaitSeconds(std::max(length, deactativeDelay));
    FinishReplay();
}

void SideBarViewManager::EndReplay() {
    if (!_replaying) return;
    StopTask(_replay);
    FinishReplay();
}

void SideBarViewManager::FinishReplay() {
    if (_replayInSquare && instructionManager) instructionManager->SetIsPlayingAnimation(false);
    if (playAnimButton) playAnimButton->interactable = true;
    _replaying = false;
}

void SideBarViewManager::Skip() {
    if (!kanjiAnim) return;
    Engine::GameObject* object = kanjiAnim->gameObject();
    auto* image = object->GetComponent<Engine::UI::RawImage>();
    if (!image) return;
    Engine::UI::UITweens::Fade(*image, 0.0f, lerpDuration).OnComplete([object, image] {
        object->SetActive(false);
        image->color = Engine::Color::White();
    });
    if (instructionManager) instructionManager->BtnCancelAnimationDrawKanji();
}

bool SideBarViewManager::PagePinned() const {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    const int page = pageControl ? pageControl->currentIndex : 0;
    GradeProgress::Kanji* kanjiData = playData ? playData->GetKanjiAt(page) : nullptr;
    return kanjiData && kanjiData->isPinned;
}

Engine::UI::Image* SideBarViewManager::PinImage() const { return pinnedImage ? pinnedImage : ButtonImage(pinnedButton); }

void SideBarViewManager::ColourPin() {
    if (Engine::UI::Image* image = PinImage()) image->color = PagePinned() ? pinnedColor : activeColor;
}

void SideBarViewManager::TogglePin() {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    const int page = pageControl ? pageControl->currentIndex : 0;
    if (playData) playData->SetKanjiAsPinned(page, !PagePinned());
    ColourPin();
    Managers::SoundManager::instance()->PlayButtonSFX(1);
}

void SideBarViewManager::Erase() {
    const bool hadStrokes = drawer && drawer->ResetPointer(false);
    Engine::Log::Info("Should remove: {0}", hadStrokes ? "False" : "True");
    Managers::SoundManager::instance()->PlayButtonSFX(0);
    if (!instructionManager) return;
    if (!hadStrokes) {
        // A finished kanji keeps its mark unless the child says so.
        if (eraseConfirm && instructionManager->GetKanjiWritten() >= Managers::PassRules::PASS_COUNT) {
            const int page = pageControl ? pageControl->currentIndex : 0;
            eraseConfirm->CallPopup([this, page] {
                if (pageControl && pageControl->currentIndex != page) {
                    Engine::Log::Info("The page turned while the erase was asked: nothing is taken back");
                    return;
                }
                // The finished kanji is no longer finished: its page stays.
                if (viewManager) viewManager->CancelNextDrill();
                instructionManager->RemoveLastKanji();
            });
        } else {
            instructionManager->RemoveLastKanji();
        }
    } else {
        instructionManager->ResetHelper(true);
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
