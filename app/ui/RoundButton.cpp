#include "app/ui/RoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void RoundButton::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    if (IsInteractable() && clickSound > 0 && playButtonSound) playButtonSound(clickSound);
    Button::OnPointerClick(eventData);
}

void RoundButton::Update() {
    Button::Update();
    const bool pressed = isPressed() && IsInteractable();
    if (pressed != _shownPressed) ShowPressed(pressed);
}

void RoundButton::ShowPressed(bool pressed) {
    _shownPressed = pressed;
    Engine::RectTransform& transform = gameObject()->transform();
    if (pressLook == PressLook::Shrink) {
        const float scale = pressed ? SHRUNK_SCALE : 1.0f;
        transform.localScale = {scale, scale};
        return;
    }
    if (auto* face = gameObject()->GetComponent<Engine::UI::Image>(); face && raisedSprite && sunkSprite)
        face->sprite = pressed ? sunkSprite : raisedSprite;
    for (Engine::GameObject* child : gameObject()->children())
        child->transform().anchoredPosition.y += pressed ? -sinkDepth : sinkDepth;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
