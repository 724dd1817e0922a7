#include "app/handwrite/PointerManager.h"

#include <algorithm>

#include "app/handwrite/Pointer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Pointers {

int PointerManager::Count() const {
    return static_cast<int>(std::count_if(_pointerList.begin(), _pointerList.end(), [](const auto& p) { return p.get(); }));
}

void PointerManager::AddPointer(Pointer* p) {
    if (!p) return;
    // A pooled trail handed out again is on the list once.
    if (std::find(_pointerList.begin(), _pointerList.end(), Engine::WeakRef<Pointer>(p)) != _pointerList.end()) return;
    _pointerList.emplace_back(p);
}

void PointerManager::RemovePointer(Pointer* p) {
    if (!p) return;
    std::erase(_pointerList, Engine::WeakRef<Pointer>(p));
    Engine::Object::Destroy(p->gameObject());
}

void PointerManager::RemovePointerAt(int index) {
    if (index < 0 || index >= static_cast<int>(_pointerList.size())) {
        Engine::Log::Warning("There's no pointer at {0} to remove ({1} on the list)", index, _pointerList.size());
        return;
    }
    Pointer* p = _pointerList[static_cast<size_t>(index)].get();
    _pointerList.erase(_pointerList.begin() + index);
    if (p) Engine::Object::Destroy(p->gameObject());
}

bool PointerManager::ClearAllPointer() {
    if (_pointerList.empty()) return false;
    bool anyEmitted = false;
    for (size_t i = 0; i < _pointerList.size(); ++i) {
        Pointer* p = _pointerList[i].get();
        _pointerList[i].Reset();
        if (!p) continue;
        p->SetEmit(false);
        if (enableLog) Engine::Log::Info("{0} {1}", p->name(), i);
        Engine::Object::Destroy(p->gameObject());
        anyEmitted = anyEmitted || p->hasEmitted();
    }
    _pointerList.clear();
    OnClearAllPointer.Raise();
    return anyEmitted;
}

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
