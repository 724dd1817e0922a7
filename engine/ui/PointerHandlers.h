#pragma once
// The pointer events a component can take: implement the interface on a Component subclass.
// Each event goes to the nearest object, from the one under the pointer up through its parents,
// that has an enabled component implementing it.
//
//   down   the pointer went down over the object
//   drag   the pointer moved while pressed (to the object that took the down)
//   up     the pointer was lifted (to the object that took the down, wherever the pointer is)
//   click  lifted over the same object that took the down
//   enter / exit   the pointer came over / left the object (while pressed, and on lifting)
//   scroll the mouse wheel turned over the object (pressed or not)
//
// Dragging goes to the nearest object with a drag handler, which may be a parent of the one that
// took the down (a list under a button):
//   initialize potential drag   at the down, to that object (a moving list stops under a finger)
//   begin drag   once the pointer has moved DRAG_THRESHOLD canvas units from where it went down;
//                when the dragged object is not the pressed one, the pressed one gets its up
//                then and no click follows (a finger that scrolls a list presses no button)
//   drag         every move while pressed, before and after the begin
//   end drag     at the lift, after a begun drag
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

constexpr float DRAG_THRESHOLD = 10.0f;

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
