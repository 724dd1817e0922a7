#pragma once
// Tweens of UI objects, on top of the generic ones: fades, colours and fills. Each is linked to
// the object (it dies with it) and targets the component, so Tweens::Kill(component) stops it.
//
//   UITweens::Fade(*canvasGroup, 1.0f, 0.5f).SetEase(Ease::OutCubic);
//   UITweens::Fill(*loadingBar, progress, 0.15f);
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class Image;

class UITweens {
public:
    // Alpha of an Image, RawImage or Text (its colour's alpha).
    static Tween Fade(Graphic& graphic, float to, float duration);
    static Tween Fade(CanvasGroup& group, float to, float duration);
    static Tween ColorTo(Graphic& graphic, Color to, float duration);
    static Tween Fill(Image& image, float to, float duration);
};

}  // namespace Engine::UI
