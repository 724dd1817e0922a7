#include "app/menu/TopButtonManager.h"

#include <algorithm>

#include "app/drill/SoundManager.h"
#include "app/menu/ContentManager.h"
#include "app/menu/FlipBookEffect.h"
#include "app/menu/PageControl.h"
#include "app/menu/ViewParent.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

Engine::GameObject* CompletedMark(const Engine::UI::Image* icon) {
    return icon && icon->gameObject()->childCount() > 0 ? icon->gameObject()->GetChild(0) : nullptr;
}

}  // namespace

int TopButtonManager::iconIndex() const {
    return pageControl ? pageControl->currentIndex : 0;
}

int TopButtonManager::kanjiCount() const {
    return kanjiCounter ? kanjiCounter->kanjiCount() : 0;
}

void TopButtonManager::Start() {
    // The grade's bar picture and the content's colour, when the app's content manager runs
    // (a bar shown without one keeps its layout's look).
    if (const ContentManager* content = Engine::Singleton<ContentManager>::Get()) {
        if (topPanelImage) {
            if (auto sprite = content->GetTopbar(-1)) topPanelImage->sprite = std::move(sprite);
        }
        const std::vector<Engine::Color>& colors = content->GetCurrentTabColor();
        const int contentId = Managers::PlayDataManager::instance()->currentContentId();
        if (lineSparator && contentId >= 0 && contentId < static_cast<int>(colors.size())) {
            lineSparator->color = colors[static_cast<size_t>(contentId)];
        }
    }
    if (topPanelImage) topPanelImage->color = Engine::Color::White();
    const int count = kanjiCount();
    _cleared.assign(std::max<size_t>(iconSelects.size(), static_cast<size_t>(std::max(count, 0))), false);
    for (size_t i = 0; i < iconSelects.size(); ++i) {
        Engine::UI::Image* icon = iconSelects[i];
        if (!icon) continue;
        Engine::GameObject* mark = CompletedMark(icon);
        if (static_cast<int>(i) >= count) {
            icon->color.a = 0.0f;
            icon->raycastTarget = false;
            if (auto* button = icon->GetComponent<Engine::UI::Button>()) button->interactable = false;
            if (mark) mark->SetActive(false);
            if (i < iconLabels.size() && iconLabels[i]) iconLabels[i]->gameObject()->SetActive(false);
        } else if (mark && !iconColor.iconScoreColors.empty()) {
            const int grade = Managers::PlayDataManager::instance()->currentGradeId();
            if (grade >= 0 && grade < static_cast<int>(iconColor.iconScoreColors.size())) {
                if (auto* markImage = mark->GetComponent<Engine::UI::Image>()) {
                    markImage->color = iconColor.iconScoreColors[grade];
                }
            }
        }
    }
    CheckActiveIcon();
    InitIconButton();
    OnPrevClicked += [this] { PrevToUnfinishedPage(); };
    OnNextClicked += [this] { NextToUnfinishedPage(); };
    if (prevButton) prevButton->onClick += [this] { OnPrevClicked.Raise(); };
    if (nextButton) nextButton->onClick += [this] { OnNextClicked.Raise(); };
    if (flipBook) {
        flipBook->OnBeginFlip += [this] {
            _isFlipping = true;
            SetButtonsFor(false);
        };
        flipBook->OnEndFlip += [this] {
            _isFlipping = false;
            _isTurning = false;
            // Inside a run of turns the run switches the buttons back on after its last flip.
            if (!_isRunning) EndOfTurns();
        };
    }
}

void TopButtonManager::Update() {
    if (_isFlipping || _isRunning) {
        SetBlocker(true);
        return;
    }
    _timer += Engine::Time::deltaTime;
    if (_timer > _activeDelay) SetBlocker(false);
}

void TopButtonManager::SetBlocker(bool on) {
    if (inputBlocker && inputBlocker->activeSelf() != on) inputBlocker->SetActive(on);
}

void TopButtonManager::CheckActiveIcon() {
    if (!_selectionIcon || iconSelects.empty()) return;
    const int icons = static_cast<int>(iconSelects.size());
    const int shown = iconIndex() % icons;
    const int labels = static_cast<int>(iconLabels.size());
    for (int i = 0; i < kanjiCount() && i < icons; ++i) {
        if (iconSelects[i]) iconSelects[i]->color = i == shown ? activeColor : inactiveColor;
        if (i < labels && iconLabels[i]) iconLabels[i]->color = i == shown ? activeLabelColor : inactiveLabelColor;
    }
}

void TopButtonManager::InitIconButton() {
    for (size_t i = 0; i < iconSelects.size(); ++i) {
        auto* button = iconSelects[i] ? iconSelects[i]->GetComponent<Engine::UI::Button>() : nullptr;
        // One capture per tap: SkipTo takes the picture for the flip itself.
        if (button) button->onClick += [this, index = static_cast<int>(i)] { SkipTo(index); };
    }
}

void TopButtonManager::DisableSelectionIcon() {
    _selectionIcon = false;
    if (iconSelectParent) iconSelectParent->SetActive(false);
    if (prevButton) prevButton->gameObject()->SetActive(false);
    if (nextButton) nextButton->gameObject()->SetActive(false);
}

void TopButtonManager::SetActiveButtons(bool isActive) {
    _buttonsActive = isActive;
    for (Engine::UI::Button* button : {prevButton, nextButton, homeButton}) {
        if (button) button->interactable = isActive;
    }
    const int count = kanjiCount();
    for (size_t i = 0; i < iconSelects.size(); ++i) {
        auto* button = iconSelects[i] ? iconSelects[i]->GetComponent<Engine::UI::Button>() : nullptr;
        // Icons of pages the lesson does not have stay off.
        if (button) button->interactable = isActive && static_cast<int>(i) < count;
    }
    OnCheckStatusButton.Raise(isActive);
}

void TopButtonManager::SetButtonsFor(bool isActive) {
    if (_buttonsActive != isActive) SetActiveButtons(isActive);
}

void TopButtonManager::CheckCompleteIcon(int id, bool isClear) {
    if (id < 0) return;
    if (static_cast<size_t>(id) >= _cleared.size()) _cleared.resize(static_cast<size_t>(id) + 1, false);
    _cleared[static_cast<size_t>(id)] = isClear;
    if (static_cast<size_t>(id) < iconSelects.size()) {
        if (Engine::GameObject* mark = CompletedMark(iconSelects[static_cast<size_t>(id)])) mark->SetActive(isClear);
    }
}

bool TopButtonManager::IsPageCleared(int id) const {
    return id >= 0 && static_cast<size_t>(id) < _cleared.size() && _cleared[static_cast<size_t>(id)];
}

bool TopButtonManager::ShownKanjiCleared() const {
    return viewManager ? viewManager->currentKanjiClearStatus() : IsPageCleared(iconIndex());
}

void TopButtonManager::NextToUnfinishedPage() {
    if (_isRunning) {
        Engine::Log::Info("Pages are already turning; the next button's turn is dropped");
        return;
    }
    StartTask(RunToUnfinishedPage(true));
}

void TopButtonManager::PrevToUnfinishedPage() {
    if (_isRunning) {
        Engine::Log::Info("Pages are already turning; the previous button's turn is dropped");
        return;
    }
    StartTask(RunToUnfinishedPage(false));
}

Engine::Task TopButtonManager::RunToUnfinishedPage(bool forward) {
    _isRunning = true;
    const bool notCleared = totalClear && !totalClear->isAllCleared();
    // A whole round at most, so that the one unfinished page is reached even when it is the page
    // the run starts from.
    const int limit = std::max(1, kanjiCount());
    int count = 0;
    SetBlocker(true);
    SetButtonsFor(false);
    do {
        // A turn asked for while another one runs waits for it.
        co_await Engine::WaitWhile([this] { return _isTurning; });
        if (!BeginTurn(forward ? Turn::Next : Turn::Prev)) break;
        ++count;
        co_await Engine::WaitSeconds(delayBetweenpage);
        co_await Engine::WaitWhile([this] { return _isTurning; });
    } while (notCleared && ShownKanjiCleared() && count < limit);
    _isRunning = false;
    EndOfTurns();
}

void TopButtonManager::EndOfTurns() {
    // At once, so that a touch in the very next frame reaches the page.
    SetBlocker(false);
    SetButtonsFor(true);
}

void TopButtonManager::NextClicked() {
    BeginTurn(Turn::Next);
}

void TopButtonManager::PrevClicked() {
    BeginTurn(Turn::Prev);
}

void TopButtonManager::SkipTo(int index) {
    const int count = kanjiCount();
    if (index < 0 || index >= static_cast<int>(iconSelects.size()) || (count > 0 && index >= count)) {
        Engine::Log::Warning("Invalid index");
        return;
    }
    if (index == iconIndex()) return;
    if (_isTurning) {
        Engine::Log::Info("A page turn is under way; the jump to page {0} is dropped", index);
        return;
    }
    _toIndex = index;
    BeginTurn(Turn::Skip);
}

bool TopButtonManager::BeginTurn(Turn turn) {
    if (_isTurning) {
        Engine::Log::Info("A page turn is under way; another one asked for now is dropped");
        return false;
    }
    _isTurning = true;
    _pageChanged = false;
    const int serial = ++_turnSerial;
    SetButtonsFor(false);
    if (screenCapture && flipBook) {
        screenCapture->TakeScreenShoot(
            [self = Engine::WeakRef<TopButtonManager>(this), serial](Screenshot::Capture txt) {
                // A picture that comes after its page already changed would flip a stale page.
                TopButtonManager* bar = self.get();
                if (!bar || bar->_turnSerial != serial || bar->_pageChanged || !bar->flipBook) return;
                bar->flipBook->ScreenCapture(std::move(txt));
            },
            false);
    }
    const float delay = 2.0f * Engine::Time::deltaTime;
    switch (turn) {
        case Turn::Next: Invoke("DelayedNextClick", delay, [this] { DelayedNextClick(); }); break;
        case Turn::Prev: Invoke("DelayedPrevClick", delay, [this] { DelayedPrevClick(); }); break;
        case Turn::Skip: Invoke("DelayedSkipTo", delay, [this] { DelayedSkipTo(); }); break;
    }
    return true;
}

void TopButtonManager::DelayedNextClick() {
    PlayFlipSFX();
    if (pageControl) pageControl->NextIndex();
    CheckActiveIcon();
    FinishPageChange();
}

void TopButtonManager::DelayedPrevClick() {
    PlayFlipSFX();
    if (pageControl) pageControl->PrevIndex();
    CheckActiveIcon();
    FinishPageChange();
}

void TopButtonManager::DelayedSkipTo() {
    if (pageControl) pageControl->SkipToIndex(_toIndex);
    CheckActiveIcon();
    OnSkip.Raise(_toIndex);
    PlayFlipSFX();
    FinishPageChange();
}

void TopButtonManager::FinishPageChange() {
    _pageChanged = true;
    OnPageTurned.Raise(iconIndex());
    // Without a running flip (no picture came) the turn ends here; otherwise at the flip's end.
    if (!flipBook || !flipBook->isAnimating()) {
        _isTurning = false;
        if (!_isRunning) EndOfTurns();
    }
}

void TopButtonManager::PlayFlipSFX() {
    if (Managers::SoundManager* sound = Managers::SoundManager::instance()) sound->FlipBookSFX();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
