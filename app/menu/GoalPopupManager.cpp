#include "app/menu/GoalPopupManager.h"

#include "app/ui/TitleStrip.h"

#include <fmt/format.h>

#include "app/drill/SoundManager.h"
#include "app/menu/CharaProgressManager.h"
#include "app/menu/ContentManager.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GoalPositions.h"
#include "app/menu/TitleText.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

namespace {

// The card waits this long after the page starts to dim before it comes in.
constexpr float SHOW_DELAY = 1.1f;
// Lesson numbers up to this one carry the ordinal word.
constexpr int LAST_TSUME_LESSON = 9;
// Grade ids above this one write the kanji form of the suffix.
constexpr int LAST_HIRAGANA_GRADE = 2;

}  // namespace

GoalPopupManager* GoalPopupManager::instance() {
    return Engine::Singleton<GoalPopupManager>::GetOrWarn("Instance haven't initiated yet...");
}

void GoalPopupManager::Awake() {
    Engine::Singleton<GoalPopupManager>::Set(this);
    _img = GetComponent<Engine::UI::Image>();
}

void GoalPopupManager::Start() {
    if (!gameSelectManager) gameSelectManager = GameSelectManager::instance();
    _isActive = false;
    if (popUpCanvasGroup) popUpCanvasGroup->interactable = false;
    if (blackScreen) blackScreen->color = offColor;
    if (_img) _img->raycastTarget = false;
    Init();
    if (popupParent && inactivePos) popupParent->transform().anchoredPosition = inactivePos->transform().anchoredPosition;
    if (popupParent) popupParent->SetActive(false);
    OnBackToMenu += [this] { BackToMenu(); };
}

std::string GoalPopupManager::Suffix() const { return isKanji ? suffixKanji : suffixHira; }

void GoalPopupManager::Init() {
    PlayDataManager* playData = PlayDataManager::instance();
    const int grade = playData->currentGradeId();
    isKanji = grade > LAST_HIRAGANA_GRADE;
    if (title) title->SetText(fmt::format("{0}{1}{2}", prefix, playData->currentLessonId() + 1, Suffix()));
    const bool hasRow = grade >= 0 && grade < static_cast<int>(flagParents.size()) && grade < static_cast<int>(charaAnims.size());
    if (charaProgress && popupParent && hasRow)
        charaProgress->Init(flagParents[static_cast<size_t>(grade)], charaAnims[static_cast<size_t>(grade)],
                            (flagArea ? flagArea : popupParent)->transform(), 0);
    if (charaProgress) _currentGoalPos = charaProgress->gameObject()->GetComponentInChildren<GoalPositions>(true);
    if (popUpCanvasGroup) popUpCanvasGroup->interactable = false;
}

void GoalPopupManager::EnQueueGoal(bool) {
    if (_queued || !gameSelectManager) return;
    _queued = true;
    _queueToken = gameSelectManager->OnBackToMenu.Subscribe([this] { OnBackToMenu.Raise(); });
}

void GoalPopupManager::BackToMenu() {
    if (gameSelectManager) gameSelectManager->OnBackToMenu.Unsubscribe(_queueToken);
    _queued = false;
    PlayDataManager* playData = PlayDataManager::instance();
    playData->IsLessonClear(-1, -1);
    SetProgressIndex(playData->GetTotalCompletedLesson());
    ToggleView();
}

void GoalPopupManager::SetProgressIndex(int completedLessons) {
    PlayDataManager* playData = PlayDataManager::instance();
    isKanji = playData->currentGradeId() > LAST_HIRAGANA_GRADE;
    const int lesson = playData->currentLessonId() + 1;
    const std::string tsume = lesson <= LAST_TSUME_LESSON ? tsumeText : std::string();
    if (title) title->SetText(fmt::format("{0}{1} {2}{3}", prefix, lesson, tsume, Suffix()));
    if (titleStrip) titleStrip->SetContent(playData->currentContentId());
    if (charaProgress) charaProgress->SetProgressIndex(completedLessons - 1);
}

std::string GoalPopupManager::titleText() const { return title ? title->text() : std::string(); }

void GoalPopupManager::ToggleView() {
    if (_isAnimating || !popupParent) return;
    Engine::RectTransform& body = popupParent->transform();
    if (_isActive) {
        if (blackScreen) Engine::UI::UITweens::ColorTo(*blackScreen, offColor, fadeDuration);
        const Engine::Vector2 to = inactivePos ? inactivePos->transform().anchoredPosition : body.anchoredPosition;
        Engine::Tweens::Move(body, to, animDuration)
            .SetEase(Engine::Ease::OutCubic)
            .OnStart([this] { _isAnimating = true; })
            .OnComplete([this] {
                _isAnimating = false;
                popupParent->SetActive(false);
                // The tabs are under the popup again: the back key acts on them.
                if (gameSelectManager && gameSelectManager->phase == MainPagePhase::PopupComplete)
                    gameSelectManager->phase = MainPagePhase::KanjiSelect;
            });
        if (gameSelectManager) gameSelectManager->phase = MainPagePhase::PopupComplete;
    } else {
        if (blackScreen) Engine::UI::UITweens::ColorTo(*blackScreen, activeColor, fadeDuration);
        const Engine::Vector2 to = activePos ? activePos->transform().anchoredPosition : body.anchoredPosition;
        _isAnimating = true;  // the card is on its way from now on, through the wait
        Engine::Tweens::Move(body, to, animDuration)
            .SetDelay(SHOW_DELAY)
            .SetEase(Engine::Ease::OutCubic)
            .OnStart([this] {
                Managers::SoundManager::instance()->PlayAnimationSound();
                _isAnimating = true;
                popupParent->SetActive(true);
            })
            .OnComplete([this] { _isAnimating = false; });
    }
    _isActive = !_isActive;
    if (_img) _img->raycastTarget = _isActive;
}

void GoalPopupManager::Update() {
    if (!_isActive) {
        _idleTimer = 0.0f;
        _availableToHide = false;
        return;
    }
    if (_availableToHide) return;
    _idleTimer += Engine::Time::deltaTime;
    if (_idleTimer >= popupDuration) {
        _availableToHide = true;
        _idleTimer = 0.0f;
    }
}

void GoalPopupManager::OnPopUpClicked() {
    if (_isActive && !_isAnimating && _availableToHide) ToggleView();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
