#pragma once
// A multicast delegate: the callbacks of the system ("OnDoneLoad", "OnfinishStroke", ...).
//
//   Engine::Event<int> OnProgressLoad;                 // starts with no handler
//   auto token = OnProgressLoad.Subscribe([](int p) { ... });
//   OnProgressLoad += [](int p) { ... };               // same, when the token is not needed
//   OnProgressLoad.Raise(3);                           // or OnProgressLoad(3); empty: does nothing
//   OnProgressLoad.Unsubscribe(token);
//
// Handlers run in the order they were added. A handler may unsubscribe itself or any other
// handler while the event is being raised (one-shot subscriptions): a removed handler is not
// called any more, even later in the same raise. Handlers added during a raise are first called
// by the next raise. Main thread only.
#include "engine/core/EventToken.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would make two owners of the same subscriptions; fields are moved, if at all.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->id = ++_lastId;
        entry->handler = std::move(handler);
        _entries.push_back(entry);
        return EventToken{entry->id};
    }

    EventToken operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    // Removes the subscription; false when it is not (or no longer) subscribed.
    bool Unsubscribe(EventToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->id == token.id) {
                (*it)->removed = true;
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    bool operator-=(EventToken token) { return Unsubscribe(token); }

    void Clear() {
        for (auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }

    size_t HandlerCount() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    void Raise(Args... args) const {
        if (_entries.empty()) return;
        // A snapshot, so handlers can change the list; the shared entries tell who was removed.
        std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed) entry->handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        uint64_t id = 0;
        Handler handler;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    uint64_t _lastId = 0;
};

}  // namespace Engine
