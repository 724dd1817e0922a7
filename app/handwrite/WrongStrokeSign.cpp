/*
 * Shows a refused stroke as a fading line that destroys its own object, and pulses the start
 * marker independently, so the marker still pulses when there is no layer or no points.
 */
#include "app/handwrite/WrongStrokeSign.h"

#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

Engine::GameObject* WrongStrokeSign::Show(Engine::GameObject* layer, std::vector<Engine::Vector2> canvasPoints, float width,
                                          Engine::GameObject* startMarker) {
    if (startMarker) {
        Engine::RectTransform& marker = startMarker->transform();
        // A second wrong stroke can come mid-pulse; resetting the scale makes the new pulse start
        // from and return to 1.
        Engine::Tweens::Kill(&marker);
        marker.localScale = {1.0f, 1.0f};
        // Four legs of 0.2 s; an even count ends at normal size.
        Engine::Tweens::Scale(marker, PULSE_SCALE, PULSE_SECONDS).SetLoops(2 * PULSES, Engine::LoopType::Yoyo);
    }
    if (!layer || canvasPoints.empty()) return nullptr;
    Engine::GameObject* object = Engine::GameObject::Create("Wrong Stroke", layer);
    auto* line = object->AddComponent<Engine::UI::LineRenderer>();
    line->points = std::move(canvasPoints);
    line->width = width;
    line->color = UI::Palette::WRONG_STROKE;
    Engine::UI::UITweens::Fade(*line, 0.0f, FADE_SECONDS).SetEase(Engine::Ease::InCubic).OnComplete([object] {
        Engine::Object::Destroy(object);
    });
    return object;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
