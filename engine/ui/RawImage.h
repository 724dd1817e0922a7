#pragma once
// A picture shown whole (or the part uvRect picks), for screen captures and pictures made at
// run time.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the picture shown, 0..1, origin bottom-left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void SetNativeSize();
    void Draw(Renderer& renderer, float groupAlpha) override;
};

}  // namespace Engine::UI
