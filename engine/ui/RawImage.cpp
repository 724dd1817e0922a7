#include "engine/ui/RawImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

void RawImage::SetNativeSize() {
    if (texture) {
        transform().sizeDelta = {texture->width() * uvRect.width, texture->height() * uvRect.height};
    }
}

void RawImage::Draw(Renderer& renderer, float groupAlpha) {
    const UvRect uv{uvRect.x, 1.0f - uvRect.yMax(), uvRect.xMax(), 1.0f - uvRect.y};
    // Without a picture the rectangle is drawn in the colour, as an Image without a sprite.
    renderer.DrawQuad(texture.get(), LocalQuad(transform().rect()), drawColor(groupAlpha), uv);
}

}  // namespace Engine::UI
