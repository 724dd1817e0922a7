#pragma once
// One stroke of a kanji's stroke guide: the marker of its start area, the marker of its end area
// (their centres are the stroke's start and end points), an optional note picture, and the
// stroke's centre line, which a traced stroke's shape is judged by. A step is valid when both
// markers exist.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace Tarvesk::Omblen::Stelvane::KanjiHelpers {

struct Step {
    Engine::WeakRef<Engine::GameObject> startPoint;
    Engine::WeakRef<Engine::GameObject> endPoint;
    Engine::WeakRef<Engine::GameObject> note;
    // The centre line in the unit box (y down) of the guide the markers are placed on; empty when
    // the guide has none (the stroke is then judged by its ends only).
    std::vector<Engine::Vector2> path;

    explicit operator bool() const { return startPoint.get() && endPoint.get(); }
    // The markers' and the note's pictures never take a pointer event from the writing surface.
    void SetRaycastOff() const;
    // The centre line in world units, over the rectangle of the guide the markers are placed on;
    // empty without a path or markers.
    std::vector<Engine::Vector2> WorldPath() const;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiHelpers
