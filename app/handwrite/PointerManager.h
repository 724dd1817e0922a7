#pragma once
// The trails (strokes) on one writing surface, in the order they were made, and their erasing.
// The surfaces erase through it when a problem or kanji changes or the child presses erase; the
// answer of ClearAllPointer tells an empty surface from a drawn one (the drill's erase button).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"

namespace Tarvesk::Omblen::Stelvane::Pointers {

class Pointer;

class PointerManager : public Engine::Component {
public:
    bool enableLog = false;
    Engine::Event<> OnClearAllPointer;

    const std::vector<Engine::WeakRef<Pointer>>& pointerList() const { return _pointerList; }
    // Trails still on the surface.
    int Count() const;

    void AddPointer(Pointer* p);
    // Takes the trail off the list and destroys it: its stroke disappears.
    void RemovePointer(Pointer* p);
    void RemovePointerAt(int index);
    // Destroys every trail; true when any of them had drawn ink, false for an empty list or
    // trails that never emitted.
    bool ClearAllPointer();

private:
    std::vector<Engine::WeakRef<Pointer>> _pointerList;
};

}  // namespace Tarvesk::Omblen::Stelvane::Pointers
