#include "app/handwrite/Pointer.h"

#include "app/handwrite/Drawer.h"
#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/TrailRenderer.h"

namespace Tarvesk::Omblen::Stelvane::Pointers {

using Engine::GameObject;
using Engine::Vector2;

namespace {
// A finger resting at exactly the canvas origin does not move the trail.
constexpr float MIN_SQUARED_MOVE = 1e-10f;
}  // namespace

Engine::ObjectTemplates::Factory Pointer::InkTrail(float inkWidth) {
    return [inkWidth](GameObject* parent) {
        GameObject* object = GameObject::Create("Pointer", parent);
        object->transform().sizeDelta = {0.0f, 0.0f};
        // The pointer before its trail renderer: it moves the trail first, so the ink reaches the
        // finger in the frame of the touch.
        auto* pointer = object->AddComponent<Pointer>();
        pointer->trailPhase = TrailPhase::NotEmitting;
        auto* trail = object->AddComponent<Engine::UI::TrailRenderer>();
        trail->color = UI::Palette::INK;
        trail->width = inkWidth;
        return object;
    };
}

void Pointer::Awake() {
    _trail = GetComponent<Engine::UI::TrailRenderer>();
    OnStartTrailing += [this] { _hasEmitted = true; };
    OnFinishTrailing += [this] { OnDoneDraw(); };
}

void Pointer::ResetPosition() {
    gameObject()->SetActive(true);
    transform().SetPosition({0.0f, 0.0f});
}

void Pointer::SetEmit(bool isTrue) {
    if (_trail) _trail->emitting = isTrue;
}

void Pointer::Update() {
    Handwrite::Drawer* drawer = currentDrawer.get();
    if (!drawer) return;
    if (_coolDownEmit <= 0.0f) _coolDownEmit = drawer->cooldownEmitting;
    const Vector2 before = transform().position();
    if (drawer->isInput()) {
        const Vector2 target = drawer->mousePos();
        if (target.x * target.x + target.y * target.y >= MIN_SQUARED_MOVE) {
            transform().SetPosition(target);
            if (trailPhase == TrailPhase::NotEmitting) trailPhase = TrailPhase::WillEmit;
        }
    } else if (_cooldownTimer < _coolDownEmit) {
        _cooldownTimer += Engine::Time::deltaTime;
    } else {
        _cooldownTimer = 0.0f;
        if (trailPhase == TrailPhase::Emitting) {
            trailPhase = TrailPhase::NotEmitting;
            OnFinishTrailing.Raise();
        }
    }
    switch (trailPhase) {
        case TrailPhase::Emitting:
            // The ink begins where the trail jumped to when the finger came down.
            if (_trail && !_trail->emitting && _trail->points.empty()) _trail->AddPoint(before);
            SetEmit(true);
            break;
        case TrailPhase::WillEmit:
            OnStartTrailing.Raise();
            trailPhase = TrailPhase::Emitting;
            break;
        case TrailPhase::NotEmitting: SetEmit(false); break;
        case TrailPhase::None: break;
    }
}

void Pointer::OnDoneDraw() {
    if (_trail) _trail->Clear();
    currentDrawer.Reset();
    gameObject()->SetActive(false);
}

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
