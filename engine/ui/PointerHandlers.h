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
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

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

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Engine::UI
