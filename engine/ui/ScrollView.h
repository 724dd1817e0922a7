#pragma once
// A list the finger moves: the content object slides inside the viewport while it is dragged,
// glides on after a fling and slows down, and springs back (Elastic) or stops (Clamped) at its
// ends. Put the content as a child of the viewport (its anchored position is what moves) and a
// RectMask2D on the viewport to cut what lies outside it. Buttons inside the content still take
// taps; a drag past the threshold scrolls instead of pressing them (see PointerHandlers.h). The
// mouse wheel moves it wheelStep a notch.
//
//   auto* scroll = list->AddComponent<ScrollView>();   // the list object is the viewport
//   scroll->content = items;                           // a child, as tall as its items
//   scroll->verticalNormalizedPosition();              // 1 at the top, 0 at the bottom
//
// Bounds are measured in the viewport's space; the content's rectangle is its extent (size it to
// its items). Content shorter than the viewport rests where its pivot puts it (pivot y 1: top).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    GameObject* content = nullptr;
    // The visible window; the own object when not set.
    GameObject* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back after being pulled past an end.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the glide speed kept after one second.
    float decelerationRate = 0.135f;
    // Canvas units a notch of the mouse wheel moves the content, never past its ends: a row of
    // the list, as the layout sets it.
    float wheelStep = 100.0f;
    // Raised whenever the content moved, with the normalized position.
    Event<Vector2> onValueChanged;

    // Replaces the content (the old one stays where it is) and stops any glide.
    void SetContent(GameObject* newContent);
    Vector2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool isDragging() const { return _dragging; }

    // 0..1 per axis: x 0 at the left end, y 0 at the bottom end, 1 at the top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    RectTransform& View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // The move that brings the content back inside its limits if it were moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 PointerInView(const PointerEventData& eventData) const;
    void SetContentPosition(Vector2 position);

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
};

}  // namespace Engine::UI
