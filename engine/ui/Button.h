#pragma once
// A pressable object: raises onClick when the pointer is lifted over it after going down on it,
// while it is interactable (itself and every CanvasGroup above it). Tints its target graphic
// while pressed and while not interactable.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Event<> onClick;
    bool interactable = true;
    // The graphic that shows the state; the object's own graphic when not set.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed && _pointerInside; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool _pressed = false;
    bool _pointerInside = false;
};

}  // namespace Engine::UI
