#pragma once
// What Event::Subscribe hands back: the key that removes exactly that subscription again.
#include <cstdint>

namespace Engine {

struct EventToken {
    uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    friend bool operator==(EventToken a, EventToken b) = default;
};

}  // namespace Engine
