#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace Engine {

namespace {

template <class T>
Tween OnTransform(RectTransform& transform, std::function<T()> getter, std::function<void(T)> setter, T to,
                  float duration) {
    Tween tween = Tween::To<T>(std::move(getter), std::move(setter), to, duration);
    tween.SetTarget(&transform).SetLink(transform.gameObject());
    return tween;
}

}  // namespace

Tween Tweens::Move(RectTransform& transform, Vector2 to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<Vector2>(
        transform, [t] { return t->anchoredPosition; }, [t](Vector2 v) { t->anchoredPosition = v; }, to, duration);
}

Tween Tweens::MoveX(RectTransform& transform, float to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->anchoredPosition.x; }, [t](float x) { t->anchoredPosition.x = x; }, to, duration);
}

Tween Tweens::MoveY(RectTransform& transform, float to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->anchoredPosition.y; }, [t](float y) { t->anchoredPosition.y = y; }, to, duration);
}

Tween Tweens::MoveWorld(RectTransform& transform, Vector2 to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<Vector2>(
        transform, [t] { return t->position(); }, [t](Vector2 v) { t->SetPosition(v); }, to, duration);
}

Tween Tweens::MoveWorldY(RectTransform& transform, float to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->position().y; }, [t](float y) { t->SetPosition({t->position().x, y}); }, to,
        duration);
}

Tween Tweens::Scale(RectTransform& transform, Vector2 to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<Vector2>(
        transform, [t] { return t->localScale; }, [t](Vector2 v) { t->localScale = v; }, to, duration);
}

Tween Tweens::Scale(RectTransform& transform, float to, float duration) { return Scale(transform, {to, to}, duration); }

Tween Tweens::Rotate(RectTransform& transform, float to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<float>(
        transform, [t] { return t->localRotation; }, [t](float degrees) { t->localRotation = degrees; }, to,
        duration);
}

Tween Tweens::Size(RectTransform& transform, Vector2 to, float duration) {
    RectTransform* t = &transform;
    return OnTransform<Vector2>(
        transform, [t] { return t->sizeDelta; }, [t](Vector2 v) { t->sizeDelta = v; }, to, duration);
}

Tween Tweens::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float duration) {
    return Tween::To<float>(std::move(getAlpha), std::move(setAlpha), to, duration);
}

Tween Tweens::FadeColor(std::function<Color()> getColor, std::function<void(Color)> setColor, float toAlpha,
                        float duration) {
    // Only the alpha moves, so a colour changed meanwhile by someone else keeps its channels.
    return Tween::To<float>(
        [getColor] { return getColor().a; },
        [getColor, setColor](float alpha) { setColor(getColor().WithAlpha(alpha)); }, toAlpha, duration);
}

Tween Tweens::ColorTo(std::function<Color()> getColor, std::function<void(Color)> setColor, Color to, float duration) {
    return Tween::To<Color>(std::move(getColor), std::move(setColor), to, duration);
}

Tween Tweens::Fill(std::function<float()> getFill, std::function<void(float)> setFill, float to, float duration) {
    return Tween::To<float>(std::move(getFill), std::move(setFill), to, duration);
}

int Tweens::Kill(const void* target, bool complete) { return TweenManager::Kill(target, complete); }

void Tweens::KillAll(bool complete) { TweenManager::KillAll(complete); }

bool Tweens::IsTweening(const void* target) { return TweenManager::IsTweening(target); }

size_t Tweens::ActiveCount() { return TweenManager::ActiveCount(); }

}  // namespace Engine
