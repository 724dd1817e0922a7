#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

void Image::SetNativeSize() {
    if (sprite) transform().sizeDelta = sprite->rect.size();
}

Rect Image::DrawnLocalRect() const {
    Rect r = transform().rect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.height <= 0) {
        return r;
    }
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    if (r.width / r.height > spriteAspect) {
        const float w = r.height * spriteAspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Image::Draw(Renderer& renderer, float groupAlpha) {
    Rect local = DrawnLocalRect();
    UvRect uv = sprite ? sprite->uv() : UvRect{};
    if (type == ImageType::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = local.width * amount;
            const float du = (uv.u1 - uv.u0) * amount;
            if (fillOrigin == 0) {
                local.width = w;
                uv.u1 = uv.u0 + du;
            } else {
                local.x = local.xMax() - w;
                local.width = w;
                uv.u0 = uv.u1 - du;
            }
        } else {
            const float h = local.height * amount;
            const float dv = (uv.v1 - uv.v0) * amount;
            if (fillOrigin == 0) {
                local.height = h;
                uv.v0 = uv.v1 - dv;  // v runs downwards: the bottom part of the picture
            } else {
                local.y = local.yMax() - h;
                local.height = h;
                uv.v1 = uv.v0 + dv;
            }
        }
    }
    renderer.DrawQuad(sprite ? sprite->texture.get() : nullptr, LocalQuad(local), drawColor(groupAlpha), uv);
}

bool Image::CoversOpaque(const Rect& area, float groupAlpha) const {
    if (sprite || type != ImageType::Simple || drawColor(groupAlpha).a < 1.0f) return false;
    // Corners bottom-left, top-left, top-right, bottom-right: upright when the sides stay aligned.
    const auto c = transform().GetWorldCorners();
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[0].y != c[3].y || c[1].y != c[2].y) return false;
    const Rect drawn = transform().worldRect();
    return drawn.Contains(area.min()) && drawn.Contains(area.max());
}

}  // namespace Engine::UI
