#pragma once
// The ink of one stroke: a trail that its writing surface moves along the finger and that leaves
// a line behind it while it emits. Each stroke has its own, so finished strokes stay on the paper
// while the next one is drawn.
//
// While tied to a surface (currentDrawer) it follows the surface's finger position; once the
// surface unties it after the stroke it keeps its ink as it is until the pointer manager erases
// it. A trail first jumps to the finger and starts emitting one frame later, so no line is drawn
// from wherever it was before; the point it jumped to still begins the ink.
//
// Ink is pure black and round-capped: the image store cuts a written kanji out of the capture by
// its near-black pixels.
#include "app/handwrite/TrailPhase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace Engine::UI {
class TrailRenderer;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {
class Drawer;
}

namespace Tarvesk::Omblen::Stelvane::Pointers {

class Pointer : public Engine::Component {
public:
    // The trail template every surface clones: an object with a Pointer and a black trail
    // renderer `inkWidth` canvas units wide, in phase NotEmitting.
    static Engine::ObjectTemplates::Factory InkTrail(float inkWidth);

    Engine::WeakRef<Handwrite::Drawer> currentDrawer;
    TrailPhase trailPhase = TrailPhase::None;
    Engine::Event<> OnStartTrailing;
    Engine::Event<> OnFinishTrailing;

    bool hasEmitted() const { return _hasEmitted; }
    Engine::UI::TrailRenderer* trail() const { return _trail; }

    // Activates the object and moves it to the canvas origin.
    void ResetPosition();
    void SetEmit(bool isTrue);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnDoneDraw();

    bool _hasEmitted = false;
    float _coolDownEmit = 0.0f;
    float _cooldownTimer = 0.0f;
    Engine::UI::TrailRenderer* _trail = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
