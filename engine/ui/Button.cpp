#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

bool Button::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* object = gameObject(); object; object = object->parent()) {
        if (const CanvasGroup* group = object->GetComponent<CanvasGroup>()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    }
    return true;
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::Update() {
    ApplyTint();
}

void Button::OnDisable() {
    _pressed = false;
    _pointerInside = false;
    ApplyTint();
}

void Button::ApplyTint() {
    if (!targetGraphic) return;
    targetGraphic->SetStateTint(!IsInteractable() ? disabledColor : isPressed() ? pressedColor : normalColor);
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    _pointerInside = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    ApplyTint();
}

void Button::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    ApplyTint();
}

}  // namespace Engine::UI
