#include "app/services/PrivacyButton.h"

#include "app/drill/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::Services {

void PrivacyButton::Start() {
    _btn = gameObject()->GetComponent<Engine::UI::Button>();
    if (_btn) _btn->onClick += [this] { OpenPrivacyPage(); };
    if (closeButton) closeButton->onClick += [this] { ClosePrivacyPage(); };
}

void PrivacyButton::OpenPrivacyPage() {
    if (privacyPage) privacyPage->SetActive(true);
    Managers::SoundManager::instance()->PlayButtonSFX(0);
    OnButtonClicked.Raise();
}

void PrivacyButton::ClosePrivacyPage() {
    if (privacyPage) privacyPage->SetActive(false);
    Managers::SoundManager::instance()->PlayButtonSFX(0);
    OnCloseButtonClicked.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::Services
