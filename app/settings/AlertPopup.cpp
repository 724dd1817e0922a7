#include "app/settings/AlertPopup.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

namespace {
constexpr Engine::Color CLEAR_BLACK{0.0f, 0.0f, 0.0f, 0.0f};
}

void AlertPopup::Awake() { _img = gameObject()->GetComponent<Engine::UI::Image>(); }

void AlertPopup::Start() {
    if (_img) _img->color = CLEAR_BLACK;
    if (contentCanvas) contentCanvas->alpha = 0.0f;
    if (content) {
        content->SetActive(true);
        content->transform().localScale = {popupScale, popupScale};
    }
    if (cancelButton) cancelButton->onClick += [this] { OnCancelClick(); };
    if (confirmButton) confirmButton->onClick += [this] { OnConfirmClick(); };
    gameObject()->SetActive(false);
}

void AlertPopup::CallPopup(std::function<void()> callback) {
    if (_isAnimating || gameObject()->activeSelf()) {
        Engine::Log::Warning("The confirmation is already open; the second request is dropped");
        return;
    }
    OnConfirm += [callback = std::move(callback)] {
        if (callback) callback();
    };
    _isAnimating = true;
    gameObject()->SetActive(true);
    Animate(activeBackgroundColor, 1.0f, 1.0f, [this] { _isAnimating = false; });
}

void AlertPopup::OnConfirmClick() {
    if (_isAnimating) return;
    _isConfirm = true;
    Close();
}

void AlertPopup::OnCancelClick() {
    if (_isAnimating) return;
    Close();
}

void AlertPopup::Close() {
    _isAnimating = true;
    Animate(CLEAR_BLACK, 0.0f, popupScale, [this] {
        if (_isConfirm) OnConfirm.Raise();
        _isConfirm = false;
        OnConfirm.Clear();
        gameObject()->SetActive(false);
        _isAnimating = false;
    });
}

void AlertPopup::Animate(Engine::Color background, float alpha, float scale, std::function<void()> atEnd) {
    if (_img) Engine::UI::UITweens::ColorTo(*_img, background, fadeDuration);
    if (contentCanvas) Engine::UI::UITweens::Fade(*contentCanvas, alpha, fadeDuration);
    if (!content) {
        atEnd();
        return;
    }
    Engine::Tweens::Scale(content->transform(), scale, fadeDuration).SetEase(Engine::Ease::OutCubic).OnComplete(std::move(atEnd));
}

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
