#pragma once
// A region of a picture shown by an Image. rect is in the picture's pixels, origin bottom-left.
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    std::string name;

    // The whole picture; nullptr for no picture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, std::string name = {}) {
        if (!texture) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        sprite->name = name.empty() ? texture->name() : std::move(name);
        sprite->texture = std::move(texture);
        return sprite;
    }

    // Whether this one pointer (a cache's) is all that holds the sprite and its picture: the cache
    // can let go of it and nothing on screen changes.
    static bool HeldOnlyBy(const std::shared_ptr<Sprite>& sprite) {
        return sprite && sprite.use_count() == 1 && (!sprite->texture || sprite->texture.use_count() == 1);
    }

    UvRect uv() const {
        if (!texture || texture->width() == 0 || texture->height() == 0) return {};
        const float w = static_cast<float>(texture->width());
        const float h = static_cast<float>(texture->height());
        return {rect.x / w, 1.0f - (rect.y + rect.height) / h, (rect.x + rect.width) / w, 1.0f - rect.y / h};
    }
};

}  // namespace Engine::UI
