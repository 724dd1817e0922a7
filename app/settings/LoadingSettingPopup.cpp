#include "app/settings/LoadingSettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

void LoadingSettingPopup::SetActive(bool isActive) {
    _isActive = isActive;
    if (parent) parent->SetActive(isActive);
    if (canvasGroup) {
        canvasGroup->alpha = isActive ? 1.0f : 0.0f;
        canvasGroup->interactable = isActive;
    }
    if (isActive) {
        _timer = 0.0f;
        if (loadingText) loadingText->text = TextAt(0.0f);
    }
}

std::string LoadingSettingPopup::TextAt(float seconds) {
    const int dots = static_cast<int>(seconds) % 3;
    return std::string(LOADING_WORDS) + std::string(static_cast<size_t>(dots), '.');
}

void LoadingSettingPopup::Update() {
    if (!_isActive) return;
    _timer += Engine::Time::deltaTime;
    if (loadingText) loadingText->text = TextAt(_timer);
}

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
