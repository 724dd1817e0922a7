#include "engine/ui/UITweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine::UI {

namespace {

Tween& Bind(Tween& tween, Component& component) {
    return tween.SetTarget(&component).SetLink(component.gameObject());
}

}  // namespace

Tween UITweens::Fade(Graphic& graphic, float to, float duration) {
    Graphic* g = &graphic;
    Tween tween = Tweens::FadeColor([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
    return Bind(tween, graphic);
}

Tween UITweens::Fade(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    Tween tween = Tweens::Fade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
    return Bind(tween, group);
}

Tween UITweens::ColorTo(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    Tween tween = Tweens::ColorTo([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
    return Bind(tween, graphic);
}

Tween UITweens::Fill(Image& image, float to, float duration) {
    Image* i = &image;
    Tween tween = Tweens::Fill([i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, to, duration);
    return Bind(tween, image);
}

}  // namespace Engine::UI
