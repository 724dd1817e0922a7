#include "engine/core/DelayedCalls.h"

#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {

namespace {

// A call is due this much before its time, so that float delays meet a fixed clock exactly.
constexpr double DUE_TOLERANCE = 1e-5;

struct Call {
    uint64_t order = 0;
    const Component* owner = nullptr;
    std::string name;
    double due = 0.0;
    double repeat = 0.0;
    int64_t frameAdded = 0;
    std::function<void()> call;
    bool finished = false;
};

struct State {
    std::vector<std::unique_ptr<Call>> calls;
    uint64_t lastOrder = 0;
};

State& state() {
    static State instance;
    return instance;
}

template <class Match>
void Finish(Match match) {
    for (auto& call : state().calls) {
        if (match(*call)) call->finished = true;
    }
}

template <class Match>
bool Any(Match match) {
    const auto& calls = state().calls;
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) { return !call->finished && match(*call); });
}

}  // namespace

void DelayedCalls::Add(Component* owner, std::string name, double delaySeconds, double repeatSeconds,
                       std::function<void()> call) {
    auto entry = std::make_unique<Call>();
    entry->order = ++state().lastOrder;
    entry->owner = owner;
    entry->name = std::move(name);
    entry->due = Time::time + std::max(0.0, delaySeconds);
    entry->repeat = repeatSeconds;
    entry->frameAdded = Time::frameCount;
    entry->call = std::move(call);
    state().calls.push_back(std::move(entry));
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
    Finish([&](const Call& call) { return call.owner == owner && call.name == name; });
}

void DelayedCalls::CancelAll(const Component* owner) {
    Finish([&](const Call& call) { return call.owner == owner; });
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view name) {
    return Any([&](const Call& call) { return call.owner == owner && call.name == name; });
}

bool DelayedCalls::IsPending(const Component* owner) {
    return Any([&](const Call& call) { return call.owner == owner; });
}

size_t DelayedCalls::PendingCount() {
    const auto& calls = state().calls;
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& call) { return !call->finished; }));
}

void DelayedCalls::RunDue() {
    State& s = state();
    std::vector<Call*> due;
    for (auto& call : s.calls) {
        if (!call->finished && call->frameAdded < Time::frameCount && Time::time >= call->due - DUE_TOLERANCE) {
            due.push_back(call.get());
        }
    }
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return a->due != b->due ? a->due < b->due : a->order < b->order;
    });
    // Calls may add and cancel calls; entries stay in place until the sweep below.
    for (Call* call : due) {
        if (call->finished) continue;
        if (call->repeat > 0.0) {
            call->due += call->repeat;
        } else {
            call->finished = true;
        }
        SafeCall::Run(call->call, [call] { return fmt::format("Delayed call \"{0}\"", call->name); });
    }
    std::erase_if(s.calls, [](const auto& call) { return call->finished; });
}

void DelayedCalls::Clear() { state().calls.clear(); }

}  // namespace Engine
