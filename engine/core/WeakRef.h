#pragma once
// A pointer to a GameObject or Component that turns null once the object has been destroyed,
// for references kept across frames ("destroy the previous instance if there is one").
#include <memory>

namespace Engine {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object) {
        if (object) _life = object->lifeToken();
    }

    T* get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { *this = WeakRef(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Engine
