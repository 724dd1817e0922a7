#pragma once
// The writing surface of the name tag: the child draws freely. Every stroke of three points or
// more is handed on, whatever its size; a stroke that left the surface is thrown away silently.
// It follows the pointer (finger or mouse) and takes its strokes' pointer manager from its pooler.
#include "app/handwrite/Drawer.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class NametagDrawer : public Drawer {
public:
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
