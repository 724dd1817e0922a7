#pragma once
// Ready-made tweens of the view animations. The RectTransform forms target the transform and
// link to its object; the getter/setter forms serve anything with an alpha, a colour or a fill
// amount (images, canvas groups, texts): pass SetTarget/SetLink for Kill and object lifetime.
#include "engine/core/Color.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

class Tweens {
public:
    // anchoredPosition
    static Tween Move(RectTransform& transform, Vector2 to, float duration);
    static Tween MoveX(RectTransform& transform, float to, float duration);
    static Tween MoveY(RectTransform& transform, float to, float duration);
    // The pivot's place on the canvas (RectTransform::position).
    static Tween MoveWorld(RectTransform& transform, Vector2 to, float duration);
    static Tween MoveWorldY(RectTransform& transform, float to, float duration);
    // localScale
    static Tween Scale(RectTransform& transform, Vector2 to, float duration);
    static Tween Scale(RectTransform& transform, float to, float duration);
    // localRotation, degrees
    static Tween Rotate(RectTransform& transform, float to, float duration);
    // sizeDelta
    static Tween Size(RectTransform& transform, Vector2 to, float duration);

    static Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to, float duration);
    // Fades only the alpha of a colour.
    static Tween FadeColor(std::function<Color()> getColor, std::function<void(Color)> setColor, float toAlpha,
                           float duration);
    static Tween ColorTo(std::function<Color()> getColor, std::function<void(Color)> setColor, Color to, float duration);
    static Tween Fill(std::function<float()> getFill, std::function<void(float)> setFill, float to, float duration);

    // Kills the tweens of that target or linked object (a RectTransform, a GameObject, ...).
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static size_t ActiveCount();
};

}  // namespace Engine
