#pragma once
// Names one started task so that it can be stopped later (Component::StopTask). A default handle
// names no task; stopping it does nothing.
#include <cstdint>

namespace Engine {

struct TaskHandle {
    uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    friend bool operator==(TaskHandle a, TaskHandle b) = default;
};

}  // namespace Engine
