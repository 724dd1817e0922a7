#pragma once
// The delayed calls of components (Component::Invoke). Main thread only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Component;

class DelayedCalls {
public:
    // A repeatSeconds of 0 or less calls once.
    static void Add(Component* owner, std::string name, double delaySeconds, double repeatSeconds,
                    std::function<void()> call);
    static void Cancel(const Component* owner, std::string_view name);
    static void CancelAll(const Component* owner);
    static bool IsPending(const Component* owner, std::string_view name);
    static bool IsPending(const Component* owner);
    static size_t PendingCount();

    // Frame stage: runs every call that is due.
    static void RunDue();
    static void Clear();
};

}  // namespace Engine
