#include "app/menu/TabButton.h"

#include "app/drill/SoundManager.h"
#include "app/menu/MultitabManager.h"
#include "app/menu/TabLook.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void TabButton::Awake() {
    _btn = GetComponent<Engine::UI::Button>();
    _img = GetComponent<Engine::UI::Image>();
    _canvas = GetComponent<Engine::UI::CanvasGroup>();
    if (!_canvas) _canvas = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

void TabButton::Start() {
    if (_btn) _btn->onClick += [this] { OnClicked(); };
}

void TabButton::SetInitValue(int idx, const std::string& txt, int fontSize, Engine::Color fontColor) {
    index = idx;
    _fontColor = fontColor;
    if (btnText) {
        btnText->text = txt;
        btnText->fontSize = fontSize;
        btnText->color = _isSelected ? fontColor : deselectedTextColor;
        FitTitle();
    }
    // The tab starts in its place at once; later changes of the setting fade.
    if (!isOffered() && _canvas) {
        _canvas->alpha = 0.0f;
        _canvas->interactable = false;
        _canvas->blocksRaycasts = false;
    }
    CheckAvailability();
}

// A long title ("読みがなかくにん") takes a smaller size than the others rather than running out of its tab.
void TabButton::FitTitle() {
    btnText->wrap = false;
    const float room = btnText->transform().rect().width;
    while (btnText->fontSize > minFontSize && btnText->preferredWidth() > room) --btnText->fontSize;
}

void TabButton::Init(Engine::Color color) {
    imgColor = color;
    if (_img && !selectedSprite && !deselectedSPrite) _img->color = color;
}

bool TabButton::isOffered() const {
    return TabLook::IsTabOffered(index, Managers::PlayDataManager::instance()->currentSettingData().hideTest2());
}

void TabButton::CheckAvailability() {
    const bool offered = isOffered();
    if (_btn) _btn->interactable = offered;
    if (!_canvas) return;
    _canvas->interactable = offered;
    _canvas->blocksRaycasts = offered;
    Engine::Tweens::Kill(_canvas);
    Engine::UI::UITweens::Fade(*_canvas, offered ? 1.0f : 0.0f, AVAILABILITY_FADE);
}

void TabButton::SetShadeActive(bool isActive) {
    if (shadeImage) shadeImage->SetActive(isActive);
}

void TabButton::Update() {
    const bool selected = manager && index == manager->selectedIndex;
    if (_selectionShown && selected == _isSelected) return;
    _selectionShown = true;
    _isSelected = selected;
    if (_img) {
        const auto& sprite = _isSelected ? selectedSprite : deselectedSPrite;
        if (sprite) _img->sprite = sprite;
    }
    if (btnText) btnText->color = _isSelected ? _fontColor : deselectedTextColor;
}

void TabButton::OnClicked() {
    if (!manager || index < 0 || index >= manager->tabCount()) {
        Engine::Log::Warning("Invalid index!\nIndex: {0}", index);
        return;
    }
    manager->ShowPanelAt(index);
    Managers::SoundManager::instance()->PlayButtonSFX(0);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
