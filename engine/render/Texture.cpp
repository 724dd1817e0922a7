#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Engine {

Texture::~Texture() {
    Release();
}

void Texture::Release() {
    if (Renderer* renderer = Renderer::instance()) renderer->_textures.erase(this);
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
}

bool Texture::Create(int width, int height, bool target) {
    Renderer* renderer = Renderer::instance();
    if (!renderer || !renderer->isOpen()) {
        Log::Warning("Picture \"{0}\" cannot be made: no renderer is open", _name);
        return false;
    }
    if (width <= 0 || height <= 0) {
        Log::Warning("Picture \"{0}\" has no pixels ({1}×{2})", _name, width, height);
        return false;
    }
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = SDL_CreateTexture(renderer->sdl(), SDL_PIXELFORMAT_RGBA32,
                                 target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                 width, height);
    if (!_texture) {
        Log::Warning("Picture \"{0}\" could not be made ({1}×{2}): {3}", _name, width, height,
                     SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    _width = width;
    _height = height;
    _isTarget = target;
    renderer->_textures.insert(this);
    return true;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    std::shared_ptr<Texture> texture(new Texture(std::move(name)));
    if (!texture->Update(image)) return nullptr;
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture(std::move(name)));
    if (!texture->Create(width, height, true)) return nullptr;
    Renderer* renderer = Renderer::instance();
    // A fresh target holds undefined pixels: start it transparent.
    if (renderer->PushTarget(texture.get())) {
        SDL_SetRenderDrawColor(renderer->sdl(), 0, 0, 0, 0);
        SDL_RenderClear(renderer->sdl());
        renderer->PopTarget();
    }
    return texture;
}

bool Texture::Update(const Image& image) {
    if (image.empty()) {
        Log::Warning("Picture \"{0}\" is empty and cannot be uploaded", _name);
        return false;
    }
    if (!_texture || _isTarget || image.width() != _width || image.height() != _height) {
        if (!Create(image.width(), image.height(), false)) return false;
    }
    if (SDL_UpdateTexture(_texture, nullptr, image.data(), static_cast<int>(image.pitch())) != 0) {
        Log::Warning("Picture \"{0}\" could not be uploaded: {1}", _name, SDL_GetError());
        return false;
    }
    return true;
}

std::optional<Image> Texture::ReadPixels() const {
    Renderer* renderer = Renderer::instance();
    if (!_texture || !_isTarget || !renderer) {
        Log::Warning("Picture \"{0}\" cannot be read back: it is not a render target", _name);
        return std::nullopt;
    }
    if (!renderer->PushTarget(const_cast<Texture*>(this))) return std::nullopt;
    Image image(_width, _height);
    const bool ok = SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                         image.data(), static_cast<int>(image.pitch())) == 0;
    renderer->PopTarget();
    if (!ok) {
        Log::Warning("Picture \"{0}\" could not be read back: {1}", _name, SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace Engine
