#pragma once
// The pictures of the writing surfaces, drawn in code at the size they are shown: the practice
// paper every surface is (a white square, a thin frame, the dashed centre cross of Japanese
// practice paper) and the round disc the guide markers are tinted from.
#include <memory>

namespace Engine {
class Texture;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class SurfacePictures {
public:
    // Ink is about this share of the square's width.
    static constexpr float INK_WIDTH_SHARE = 0.03f;

    // Paper of that many pixels, the cross through its centre.
    static std::shared_ptr<Engine::Texture> PracticePaper(int width, int height);
    // A white disc filling `diameter` pixels, smooth-edged, for tinting.
    static std::shared_ptr<Engine::Texture> Disc(int diameter);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
