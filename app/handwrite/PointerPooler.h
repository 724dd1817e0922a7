#pragma once
// Hands out the trail of each new stroke of a surface: reuses the oldest idle trail it made,
// else clones the trail template under its own object, named "Pointer 0",
// "Pointer 1", … in the order made. Every trail handed out joins the pooler's pointer manager.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/WeakRef.h"

namespace Tarvesk::Omblen::Stelvane::Pointers {

class Pointer;
class PointerManager;

class PointerPooler : public Engine::Component {
public:
    // The last pooler made; logs "Instance haven't instantiated yet!" and gives null before one.
    static PointerPooler* instance();

    PointerManager* pointerManager = nullptr;
    // The trail template (Pointer::InkTrail), set by the layout.
    Engine::ObjectTemplates::Factory trailClone;

    const std::vector<Engine::WeakRef<Pointer>>& trailList() const { return _trailList; }

    // A trail for a new stroke, or null (logged) when the template makes no trail renderer.
    Pointer* GetPointer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Pointer* CloneTrail();

    static inline PointerPooler* _instance = nullptr;
    std::vector<Engine::WeakRef<Pointer>> _trailList;
    int _madeCount = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
