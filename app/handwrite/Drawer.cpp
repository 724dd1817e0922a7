#include "app/handwrite/Drawer.h"

#include "app/handwrite/PointerManager.h"
#include "app/handwrite/PointerPooler.h"
#include "app/handwrite/SurfaceSounds.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Camera.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

using Engine::Vector2;

Drawer::~Drawer() = default;

float Drawer::_distThreshold() const { return dist_Treshold / CanvasScaleFactor(); }

float Drawer::CanvasScaleFactor() {
    const float scale = Engine::CanvasSpace::Main().scaleFactor;
    return scale > 0.0f ? scale : 1.0f;
}

bool Drawer::IsMultiTouch() { return Engine::Input::touchCount() > 1; }

Vector2 Drawer::ScreenToWorld(Vector2 screen) const {
    if (drawCam) return drawCam->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
    return Engine::CanvasSpace::Main().ScreenToWorld(screen);
}

Vector2 Drawer::WorldToScreen(Vector2 world) const {
    if (mainCam) return mainCam->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    return Engine::CanvasSpace::Main().WorldToScreen(world);
}

void Drawer::Start() {
    TakeFreshPointer();
    if (Pointers::Pointer* first = currentPointer.get()) first->OnStartTrailing += [this] { OnStartDraw.Raise(); };
}

void Drawer::OnDestroy() { OnfinishStroke.Clear(); }

void Drawer::TakeFreshPointer() {
    Pointers::Pointer* fresh = _pooler ? _pooler->GetPointer() : nullptr;
    currentPointer = fresh;
    if (!fresh) {
        if (!_pooler) Engine::Log::Error("The writing surface \"{0}\" has no pointer pooler; its strokes show no ink", name());
        return;
    }
    if (enableLog) Engine::Log::Info("Get Pointer: {0}", fresh->name());
    fresh->currentDrawer = this;
    fresh->ResetPosition();
}

void Drawer::SwitchPointer() {
    if (Pointers::Pointer* finished = currentPointer.get()) finished->currentDrawer.Reset();
    currentPointer.Reset();
    TakeFreshPointer();
}

bool Drawer::ResetPointer(bool) {
    const bool erased = _pointerManager && _pointerManager->ClearAllPointer();
    SwitchPointer();
    return erased;
}

bool Drawer::BeginStroke(bool checkFingers) {
    if (checkFingers && IsMultiTouch()) return false;
    _isInput = true;
    _isOutOfBoundary = false;
    mousePosList.clear();
    return true;
}

void Drawer::CollectTouchPoint() {
    const Vector2 p = Engine::Input::GetTouch(0).position;
    _mousePos = ScreenToWorld(p);
    mousePosList.push_back(p);
}

bool Drawer::IsLongEnough() const {
    return Vector2::Distance(mousePosList.front(), mousePosList.back()) > _distThreshold();
}

void Drawer::DropCurrentTrail(Pointers::PointerManager* manager) {
    Pointers::Pointer* trail = currentPointer.get();
    currentPointer.Reset();
    if (!trail) return;
    trail->SetEmit(false);
    if (manager) {
        manager->RemovePointer(trail);
    } else {
        Engine::Object::Destroy(trail->gameObject());
    }
}

bool Drawer::DropIfOutOfBoundary(Pointers::PointerManager* manager, bool withSound) {
    if (!_isOutOfBoundary) return false;
    _isOutOfBoundary = false;
    DropCurrentTrail(manager);
    if (withSound) SurfaceSounds::PlayCorrectSound(false);
    Engine::Log::Info("Input is out of boundary. Will not call callback...");
    return true;
}

void Drawer::OnPointerDown(Engine::UI::PointerEventData&) { BeginStroke(true); }

void Drawer::OnPointerUp(Engine::UI::PointerEventData&) {
    // Only a stroke that began here ends here (a press refused for a second finger has no stroke).
    if (!_isInput) return;
    _isInput = false;
    if (!DropIfOutOfBoundary(_pointerManager, true) && mousePosList.size() >= MIN_STROKE_POINTS) {
        if (IsLongEnough()) {
            OnfinishStroke.Raise(std::vector<Vector2>(mousePosList));
        } else {
            SurfaceSounds::PlayCorrectSound(false);
            Engine::Log::Info("The line is too small, won't send it to recognition");
        }
    }
    SwitchPointer();
}

void Drawer::OnPointerExit(Engine::UI::PointerEventData&) {
    if (_isInput) _isOutOfBoundary = true;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
