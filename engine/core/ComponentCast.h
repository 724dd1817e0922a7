#pragma once
// dynamic_cast<T*> of a component, remembered per dynamic type. A failed dynamic_cast compares
// type names along the class tree, and every frame asks every object for several types (what it
// draws, its groups, masks, buttons); the answer only depends on the component's dynamic type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace Engine {

template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    // Where T lies within an object of that dynamic type (the same for every such object), if at all.
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    // A small cache per thread, indexed by the type's address; a clash asks dynamic_cast again.
    thread_local std::array<Entry, 64> cache{};
    const std::type_info* type = &typeid(*component);
    Entry& entry = cache[(reinterpret_cast<std::uintptr_t>(type) >> 4) % cache.size()];
    if (entry.type != type) {
        T* cast = dynamic_cast<T*>(component);
        entry = {type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0, cast != nullptr};
    }
    return entry.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry.offset) : nullptr;
}

}  // namespace Engine
