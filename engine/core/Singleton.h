#pragma once
// The static `instance` slot of a manager or controller component, with the three behaviours
// the managers need. The slot empties itself when the registered component is destroyed.
//
// A manager that creates itself on first access (from a stored template, see ObjectTemplates):
//
//   static PlayDataManager* instance() {
//       return Engine::Singleton<PlayDataManager>::GetOrCreate("Play Data Manager");
//   }
//   void Awake() override {
//       // a duplicate logs "Instance already exist...\nWill destroy itself..." and goes
//       if (!Engine::Singleton<SoundManager>::RegisterOrDestroy(this)) return;
//       Engine::Object::DontDestroyOnLoad(gameObject());
//   }
//
// An object placed in the first scene, which only warns when asked too early:
//
//   static ImageDataManager* instance() { return Singleton<ImageDataManager>::GetOrWarn("…"); }
//
// A scene-bound controller: Singleton<T>::Set(this) when it wakes, and
// GetOrWarn() (default "This component haven't initiated yet.") as its accessor.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"

#include <string>
#include <string_view>

namespace Engine {

template <class T>
class Singleton {
public:
    static constexpr std::string_view CREATE_WARNING = "Instance haven't initiated yet!\nWill create one now...";
    static constexpr std::string_view DUPLICATE_WARNING = "Instance already exist...\nWill destroy itself...";
    static constexpr std::string_view MISSING_WARNING = "This component haven't initiated yet.";
    static constexpr std::string_view CLONE_PREFIX = "[Cloned]";

    // The registered component, or null; logs nothing.
    static T* Get() { return _instance.get(); }

    // The registered component; when there is none: logs the warning, builds the template,
    // names the copy "[Cloned]" + template name, places it at the origin and returns the
    // component the copy registered as it woke (or, failing that, the copy's component).
    static T* GetOrCreate(std::string_view templateName, std::string_view warning = CREATE_WARNING) {
        if (T* existing = _instance.get()) return existing;
        Log::Warning("{0}", warning);
        GameObject* copy = ObjectTemplates::Instantiate(templateName);
        if (!copy) return nullptr;
        copy->SetName(std::string(CLONE_PREFIX) + std::string(templateName));
        copy->transform().SetPosition({0.0f, 0.0f});
        if (T* registered = _instance.get()) return registered;
        return copy->GetComponentInChildren<T>(true);
    }

    // The registered component; when there is none, logs the warning and returns null.
    static T* GetOrWarn(std::string_view warning = MISSING_WARNING) {
        T* existing = _instance.get();
        if (!existing) Log::Warning("{0}", warning);
        return existing;
    }

    // Registers `self`, replacing any earlier one.
    static void Set(T* self) { _instance = WeakRef<T>(self); }

    // Registers `self` unless another one is registered; then logs the warning, destroys
    // self's object and returns false.
    static bool RegisterOrDestroy(T* self, std::string_view warning = DUPLICATE_WARNING) {
        T* existing = _instance.get();
        if (existing && existing != self) {
            Log::Warning("{0}", warning);
            Object::Destroy(self->gameObject());
            return false;
        }
        Set(self);
        return true;
    }

    // Empties the slot if `self` holds it (a manager that unregisters before it goes).
    static void Clear(T* self) {
        if (_instance.get() == self) _instance.Reset();
    }

private:
    static inline WeakRef<T> _instance;
};

}  // namespace Engine
