#pragma once
// A tween: changes a value from what it is when the tween starts to an end value over a
// duration, along an ease curve. Made by Tween::To or the helpers of Tweens.h, set up by
// chaining, and run by the frame loop's tween stage from the frame after it was made:
//
//   Tweens::MoveY(view->transform(), targetY, animDuration)
//       .SetEase(Ease::InCirc)
//       .OnStart([this] { OnStartAnim(); })
//       .OnComplete([this] { OnEndAnim(); });
//
//   Tween::To<float>([&] { return group->alpha; }, [&](float a) { group->alpha = a; }, 1.0f, 0.5f)
//       .SetLink(group->gameObject());
//
// The start value is read when the tween starts (after its delay), so tweens made in one frame
// from the same value chain correctly. A tween linked to an object (the helpers link to the
// transform's object) dies silently with it. Deterministic under the fixed clock: a 1 s tween
// made in frame n ends in frame n + 60. The default ease is Ease::OutQuad (Linear for a
// sequence). The handle is cheap to copy; a default one is empty and all its calls do nothing.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class GameObject;

class Tween {
public:
    Tween() = default;

    // A tween of any value that can be interpolated: a number, Vector2, Vector3, Color.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                    T endValue, float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops −1 repeats for ever; loops count the plays (2: there and back with Yoyo).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is taken as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // What Tweens::Kill(target) finds this tween by.
    Tween& SetTarget(const void* target);
    // The tween dies, without callbacks, when the object is destroyed; Kill(object) finds it too.
    Tween& SetLink(GameObject* object);
    Tween& OnStart(std::function<void()> call);
    Tween& OnUpdate(std::function<void()> call);
    Tween& OnComplete(std::function<void()> call);
    Tween& OnKill(std::function<void()> call);

    // Stops the tween; with complete it first jumps to its end values and completes.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsValid() const { return static_cast<bool>(_core); }
    // Not yet complete and not killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop (or, with loops, of the whole tween, delay excluded).
    float Duration(bool includeLoops = true) const;
    // Seconds played, delay included.
    float Elapsed() const;

protected:
    friend class Sequence;

    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}
    static std::shared_ptr<TweenCore> NewCore(float duration);
    // Applies a setting to the shared state; an empty handle ignores it.
    template <class Setting>
    Tween& Change(Setting&& setting) {
        if (_core) setting(*_core);
        return *this;
    }

    std::shared_ptr<TweenCore> _core;
};

namespace Detail {

template <class T>
T Interpolate(const T& from, const T& to, float t) {
    if constexpr (std::is_arithmetic_v<T>) {
        return static_cast<T>(from + (to - from) * t);
    } else {
        return T::Lerp(from, to, t);
    }
}

}  // namespace Detail

template <class T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T endValue, float duration) {
    auto core = NewCore(duration);
    auto from = std::make_shared<T>();
    auto to = std::make_shared<T>(endValue);
    core->capture = [getter = std::move(getter), from, to, endValue](TweenCore& self) {
        *from = getter ? getter() : T{};
        if constexpr (requires(T a) { a + a; }) {
            if (self.relative) *to = *from + endValue;
        }
    };
    core->apply = [setter = std::move(setter), from, to](float eased) {
        if (setter) setter(Detail::Interpolate(*from, *to, eased));
    };
    return Tween(std::move(core));
}

}  // namespace Engine
