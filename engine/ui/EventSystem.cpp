#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIRenderer.h"

namespace Engine::UI {

namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(GameObject* object) {
    std::vector<Handler*> live;
    if (!object) return live;
    for (Handler* handler : object->GetComponents<Handler>()) {
        if (auto* component = dynamic_cast<Component*>(handler); component && component->isActiveAndEnabled()) {
            live.push_back(handler);
        }
    }
    return live;
}

// The nearest object, from `object` up through its parents, with a live handler.
template <class Handler>
GameObject* HandlerObject(GameObject* object) {
    for (; object; object = object->parent()) {
        if (!HandlersOn<Handler>(object).empty()) return object;
    }
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    for (Handler* handler : HandlersOn<Handler>(object)) call(*handler);
}

}  // namespace

GameObject* EventSystem::RaycastObject(Vector2 screenPoint) {
    std::vector<Graphic*> hits = UIRenderer::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

void EventSystem::Reset() {
    _data = {};
    _press.Reset();
    _drag.Reset();
    _dragBegun = false;
    _entered.clear();
}

void EventSystem::Process() {
    for (const PointerChange& change : Input::pointerChanges()) {
        switch (change.action) {
            case PointerAction::Down: PointerDown(change.position); break;
            case PointerAction::Move: PointerMove(change.position); break;
            case PointerAction::Up: PointerUp(change.position); break;
        }
    }
    if (const Vector2 notches = Input::mouseScrollDelta(); !(notches == Vector2{})) Scroll(Input::mousePosition(), notches);
}

void EventSystem::Scroll(Vector2 position, Vector2 notches) {
    PointerEventData data;
    data.position = position;
    data.scrollDelta = notches;
    Send<IScrollHandler>(HandlerObject<IScrollHandler>(RaycastObject(position)),
                         [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::UpdateEntered(GameObject* hit) {
    std::vector<GameObject*> chain;
    for (GameObject* object = hit; object; object = object->parent()) chain.push_back(object);
    // Exits first, deepest first, for what the pointer has left.
    std::vector<WeakRef<GameObject>> previous = std::move(_entered);
    _entered.clear();
    for (WeakRef<GameObject>& ref : previous) {
        GameObject* object = ref.get();
        if (!object || std::find(chain.begin(), chain.end(), object) != chain.end()) continue;
        _data.pointerEnter = hit;
        Send<IPointerExitHandler>(object, [](IPointerExitHandler& h) { h.OnPointerExit(_data); });
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject* object = *it;
        const bool wasIn = std::any_of(previous.begin(), previous.end(),
                                       [&](const WeakRef<GameObject>& ref) { return ref.get() == object; });
        _data.pointerEnter = hit;
        if (!wasIn) Send<IPointerEnterHandler>(object, [](IPointerEnterHandler& h) { h.OnPointerEnter(_data); });
    }
    for (GameObject* object : chain) _entered.emplace_back(object);
}

void EventSystem::PointerDown(Vector2 position) {
    _data = {};
    _data.position = position;
    _data.pressPosition = position;
    GameObject* hit = RaycastObject(position);
    UpdateEntered(hit);
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    _press = WeakRef<GameObject>(press);
    _drag = WeakRef<GameObject>(HandlerObject<IDragHandler>(hit));
    _data.pointerPress = press;
    _dragBegun = false;
    Send<IInitializePotentialDragHandler>(_drag.get(), [](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
    Send<IPointerDownHandler>(press, [](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::BeginDragPastThreshold(GameObject* drag) {
    const float scale = CanvasSpace::Main().scaleFactor;
    const float threshold = DRAG_THRESHOLD * (scale > 0.0f ? scale : 1.0f);
    if (_dragBegun || Vector2::Distance(_data.position, _data.pressPosition) < threshold) return;
    _dragBegun = true;
    Send<IBeginDragHandler>(drag, [](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
    GameObject* press = _press.get();
    if (press && press != drag) {
        // The drag takes the pointer: the pressed object is let go and will not be clicked.
        Send<IPointerUpHandler>(press, [](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        _press.Reset();
        _data.pointerPress = nullptr;
    }
}

void EventSystem::PointerMove(Vector2 position) {
    _data.delta = position - _data.position;
    _data.position = position;
    UpdateEntered(RaycastObject(position));
    if (GameObject* drag = _drag.get()) {
        _data.dragging = true;
        BeginDragPastThreshold(drag);
        Send<IDragHandler>(drag, [](IDragHandler& h) { h.OnDrag(_data); });
    }
}

void EventSystem::PointerUp(Vector2 position) {
    _data.delta = position - _data.position;
    _data.position = position;
    GameObject* hit = RaycastObject(position);
    GameObject* press = _press.get();
    _data.pointerPress = press;
    if (press) {
        Send<IPointerUpHandler>(press, [](IPointerUpHandler& h) { h.OnPointerUp(_data); });
        if (HandlerObject<IPointerClickHandler>(hit) == press) {
            Send<IPointerClickHandler>(press, [](IPointerClickHandler& h) { h.OnPointerClick(_data); });
        }
    }
    if (GameObject* drag = _drag.get(); drag && _dragBegun) {
        Send<IEndDragHandler>(drag, [](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    UpdateEntered(nullptr);
    _press.Reset();
    _drag.Reset();
    _dragBegun = false;
    _data.pointerPress = nullptr;
    _data.dragging = false;
}

}  // namespace Engine::UI
