#include "app/scenes/InkPad.h"

#include <string>

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using namespace Engine;

void InkPad::Start() {
    ShowCount();
}

void InkPad::ShowCount() {
    if (status) status->text = "せん: " + std::to_string(_strokes);
}

void InkPad::OnPointerDown(UI::PointerEventData& eventData) {
    GameObject* stroke = GameObject::Create("Stroke " + std::to_string(_strokes), gameObject());
    _line = stroke->AddComponent<UI::LineRenderer>();
    _line->color = inkColor;
    _line->width = inkWidth;
    _line->AddPoint(CanvasSpace::Main().ScreenToWorld(eventData.position));
}

void InkPad::OnDrag(UI::PointerEventData& eventData) {
    if (_line) _line->AddPoint(CanvasSpace::Main().ScreenToWorld(eventData.position));
}

void InkPad::OnPointerUp(UI::PointerEventData&) {
    if (!_line) return;
    _line = nullptr;
    ++_strokes;
    ShowCount();
}

void InkPad::Erase() {
    for (GameObject* child : gameObject()->children()) Object::Destroy(child);
    _line = nullptr;
    _strokes = 0;
    ShowCount();
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
