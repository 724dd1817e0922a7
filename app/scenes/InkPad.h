#pragma once
// A drawing area of the demo: each stroke of the finger leaves a line of ink.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {
class LineRenderer;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Scenes {

class InkPad : public Engine::Component,
               public Engine::UI::IPointerDownHandler,
               public Engine::UI::IDragHandler,
               public Engine::UI::IPointerUpHandler {
public:
    // Shows "せん: " and the number of strokes; set by the layout.
    Engine::UI::Text* status = nullptr;
    Engine::Color inkColor{0.1f, 0.1f, 0.15f, 1.0f};
    float inkWidth = 14.0f;

    int strokeCount() const { return _strokes; }
    void Erase();

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void ShowCount();
    Engine::UI::LineRenderer* _line = nullptr;
    int _strokes = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
