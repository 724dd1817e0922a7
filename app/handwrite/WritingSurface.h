#pragma once
// Makes a placed square into a writing surface: practice paper under it (the surface's raycast
// target), an "Ink" layer over it holding the strokes' pointer pooler and pointer manager, pure
// black round-ended ink about 3 % of the square's width, and the drawer of the game's kind wired
// to them. The layouts of the games call it and then set the drawer's own fields.
//
//   auto* drawer = WritingSurface::Make<KakuninDrawer>(PlaceRect("Writing Area", {560, 180, 480, 480}, view));
//   drawer->delay = 1.5f;
//
// A surface that is not practice paper (the name tag, written over its frame) takes a clear
// ground: it still catches the touches, the picture under it shows through.
//
// Pictures the game puts over the paper (model kanji, guide markers) go under the ink layer
// (SetAsFirstSibling) and must not be raycast targets.
#include "app/handwrite/Drawer.h"
#include "engine/core/GameObject.h"

namespace Engine::UI {
class Image;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {

enum class SurfaceGround { PracticePaper, Clear };

class WritingSurface {
public:
    // Ink is about this share of the square's width.
    static constexpr float INK_WIDTH_SHARE = 0.03f;

    template <class T>
    static T* Make(Engine::GameObject* square, SurfaceGround ground = SurfaceGround::PracticePaper) {
        T* drawer = square->AddComponent<T>();
        Wire(*drawer, square, ground);
        return drawer;
    }

    // The ink width for a square of that side (canvas units).
    static float InkWidth(float side);

private:
    static void Wire(Drawer& drawer, Engine::GameObject* square, SurfaceGround ground);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
