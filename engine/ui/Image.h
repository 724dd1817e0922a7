#pragma once
// A picture on the canvas: a sprite tinted by the colour, or a plain rectangle of the colour when
// there is no sprite. Filled images show only fillAmount of the picture (bars, timers).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0: fill from the left (or bottom); 1: from the right (or top).
    int fillOrigin = 0;
    // 0..1, used when type is Filled.
    float fillAmount = 1.0f;
    // Keep the sprite's proportions inside the rectangle (centred).
    bool preserveAspect = false;

    void SetTexture(std::shared_ptr<Texture> texture) { sprite = Sprite::Create(std::move(texture)); }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Draw(Renderer& renderer, float groupAlpha) override;
    // A plain opaque rectangle (no picture, whole, not turned) over the area.
    bool CoversOpaque(const Rect& area, float groupAlpha) const override;

    // The part of the local rectangle the picture covers (aspect kept) before filling.
    Rect DrawnLocalRect() const;
};

}  // namespace Engine::UI
