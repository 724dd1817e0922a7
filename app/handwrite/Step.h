#pragma once
// One stroke of a kanji's stroke guide: the marker of its start area, the marker of its end area
// (their centres are the stroke's start and end points) and an optional note picture. A step is
// valid when both markers exist.
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"

namespace Tarvesk::Omblen::Stelvane::KanjiHelpers {

struct Step {
    Engine::WeakRef<Engine::GameObject> startPoint;
    Engine::WeakRef<Engine::GameObject> endPoint;
    Engine::WeakRef<Engine::GameObject> note;

    explicit operator bool() const { return startPoint.get() && endPoint.get(); }
    // The markers' and the note's pictures never take a pointer event from the writing surface.
    void SetRaycastOff() const;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiHelpers
