#include "app/ui/RoundButton.h"

#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void RoundButton::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    if (IsInteractable() && clickSound > 0 && playButtonSound) playButtonSound(clickSound);
    Button::OnPointerClick(eventData);
}

void RoundButton::Update() {
    Button::Update();
    if (const bool enabled = IsInteractable(); enabled != _shownEnabled) ShowEnabled(enabled);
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

void RoundButton::ShowEnabled(bool enabled) {
    _shownEnabled = enabled;
    if (pressLook != PressLook::Sink) return;
    if (auto* face = gameObject()->GetComponent<Engine::UI::Image>(); face && raisedSprite && disabledSprite)
        face->sprite = enabled ? raisedSprite : disabledSprite;
    // A tint, not the colour: a view may set the label's colour or picture at any time.
    if (label) label->SetStateTint(enabled ? Engine::Color::White() : Palette::DISABLED_TEXT);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
