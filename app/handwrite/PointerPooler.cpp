#include "app/handwrite/PointerPooler.h"

#include <string>

#include "app/handwrite/Pointer.h"
#include "app/handwrite/PointerManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/TrailRenderer.h"

namespace Tarvesk::Omblen::Stelvane::Pointers {

using Engine::GameObject;

PointerPooler* PointerPooler::instance() {
    if (!_instance) Engine::Log::Warning("Instance haven't instantiated yet!");
    return _instance;
}

void PointerPooler::Awake() { _instance = this; }

void PointerPooler::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

Pointer* PointerPooler::GetPointer() {
    // Trails destroyed with their object (a scene unloaded under them) are dropped, so the
    // search below only meets live ones and the list does not grow with every stroke.
    std::erase_if(_trailList, [](const Engine::WeakRef<Pointer>& trail) { return !trail.get(); });
    for (const Engine::WeakRef<Pointer>& trail : _trailList) {
        Pointer* idle = trail.get();
        if (idle->gameObject()->activeSelf()) continue;
        if (pointerManager) pointerManager->AddPointer(idle);
        return idle;
    }
    Pointer* made = CloneTrail();
    if (!made) return nullptr;
    made->SetEmit(false);
    _trailList.emplace_back(made);
    if (pointerManager) pointerManager->AddPointer(made);
    return made;
}

Pointer* PointerPooler::CloneTrail() {
    if (!trailClone) {
        Engine::Log::Error("The pointer pooler \"{0}\" has no trail template; no stroke can be drawn", name());
        return nullptr;
    }
    const std::string cloneName = "Pointer " + std::to_string(_madeCount++);
    GameObject* clone = GameObject::Instantiate([&] { return trailClone(gameObject()); });
    if (!clone) return nullptr;
    clone->SetName(cloneName);
    clone->transform().localScale = {1.0f, 1.0f};
    clone->transform().SetPosition({0.0f, 0.0f});
    auto* pointer = clone->GetComponent<Pointer>();
    if (!pointer || !clone->GetComponent<Engine::UI::TrailRenderer>()) {
        Engine::Log::Warning("There's no Trail Renderer component at{0}", cloneName);
        Engine::Object::Destroy(clone);
        return nullptr;
    }
    return pointer;
}

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
