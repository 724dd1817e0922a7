#include "app/handwrite/WritingSurface.h"

#include <algorithm>

#include "app/handwrite/PointerManager.h"
#include "app/handwrite/PointerPooler.h"
#include "app/ui/ShapeTextures.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

float WritingSurface::InkWidth(float side) { return std::max(4.0f, side * INK_WIDTH_SHARE); }

void WritingSurface::Wire(Drawer& drawer, Engine::GameObject* square, SurfaceGround ground) {
    const Engine::Vector2 size = square->transform().size();
    auto* paper = square->AddComponent<Engine::UI::Image>();
    if (ground == SurfaceGround::PracticePaper) {
        paper->sprite = UI::ShapeTextures::PracticePaper(std::min(size.x, size.y));
    } else {
        paper->color = Engine::Color::Clear();
    }
    Engine::GameObject* ink = Engine::GameObject::Create("Ink", square);
    ink->transform().Stretch();
    auto* manager = ink->AddComponent<Pointers::PointerManager>();
    auto* pooler = ink->AddComponent<Pointers::PointerPooler>();
    pooler->pointerManager = manager;
    pooler->trailClone = Pointers::Pointer::InkTrail(InkWidth(std::min(size.x, size.y)));
    drawer._pointerManager = manager;
    drawer._pooler = pooler;
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
