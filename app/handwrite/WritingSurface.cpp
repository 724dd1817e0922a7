#include "app/handwrite/WritingSurface.h"

#include <algorithm>
#include <cmath>

#include "app/handwrite/PointerManager.h"
#include "app/handwrite/PointerPooler.h"
#include "app/handwrite/SurfacePictures.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

float WritingSurface::InkWidth(float side) { return std::max(4.0f, side * SurfacePictures::INK_WIDTH_SHARE); }

void WritingSurface::Wire(Drawer& drawer, Engine::GameObject* square) {
    const Engine::Vector2 size = square->transform().size();
    auto* paper = square->AddComponent<Engine::UI::Image>();
    paper->SetTexture(SurfacePictures::PracticePaper(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))));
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
