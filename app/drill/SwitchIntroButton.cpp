#include "app/drill/SwitchIntroButton.h"

#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/SoundManager.h"
#include "app/menu/TopButtonManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

void SwitchIntroButton::Awake() {
    if (!button) button = gameObject()->GetComponent<Engine::UI::Button>();
    if (button) {
        button->onClick += [this] {
            if (!viewManager) return;
            viewManager->SwitchMode();
            Move(false);
        };
    }
}

void SwitchIntroButton::Start() {
    if (topManager) topManager->OnCheckStatusButton += [this](bool on) { SetActive(on); };
}

void SwitchIntroButton::Move(bool isForced) {
    if (!viewManager) return;
    // The view's flag changes as its move starts: in an animated switch it still tells the mode left.
    const bool toGame = isForced ? viewManager->isGame() : !viewManager->isGame();
    if (arrowImage) arrowImage->sprite = toGame ? selectPrev : selectNext;
    // A move cut short still ends: what it started (the input blocker) is lifted by its end.
    if (_moving) {
        _moving = false;
        OnFinishMove.Raise();
    }
    Engine::Tweens::Kill(&transform());
    if (isForced) {
        transform().anchoredPosition = toGame ? gamePosition : introPosition;
        return;
    }
    Managers::SoundManager::instance()->PlayButtonSFX(0);
    Engine::Tweens::Move(transform(), toGame ? gamePosition : resumeGamePosition, MOVE_DURATION)
        .OnStart([this] {
            _moving = true;
            OnStartMove.Raise();
        })
        .OnComplete([this] {
            _moving = false;
            OnFinishMove.Raise();
        });
    if (canvas) {
        Engine::Tweens::Kill(canvas);
        Engine::UI::UITweens::Fade(*canvas, 0.0f, BLINK_DURATION).SetEase(Engine::Ease::OutQuint).SetLoops(2, Engine::LoopType::Yoyo);
    }
}

void SwitchIntroButton::SetActive(bool on) {
    if (button) button->interactable = on;
    if (canvas) canvas->alpha = on ? 1.0f : 0.0f;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
