#include "app/handwrite/NametagDrawer.h"

#include "app/handwrite/PointerPooler.h"
#include "engine/input/Input.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

void NametagDrawer::Start() {
    Drawer::Start();
    if (_pooler) _pointerManager = _pooler->pointerManager;
}

void NametagDrawer::OnPointerDown(Engine::UI::PointerEventData&) { BeginStroke(false); }

void NametagDrawer::Update() {
    if (!isInput() || !currentPointer.get()) return;
    const Engine::Vector2 p = Engine::Input::pointerPosition();
    _mousePos = ScreenToWorld(p);
    mousePosList.push_back(p);
}

void NametagDrawer::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!isInput()) return;
    SetIsInput(false);
    if (!DropIfOutOfBoundary(_pointerManager, false) && mousePosList.size() >= MIN_STROKE_POINTS) {
        OnfinishStroke.Raise(std::vector<Engine::Vector2>(mousePosList));
    }
    _mousePos = {};
    SwitchPointer();
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
