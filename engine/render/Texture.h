#pragma once
// A picture on the renderer (SDL_Texture). Made from a CPU Image or as a render target. Its SDL
// texture goes away with the renderer; the object then stays valid and draws nothing.
#include <memory>
#include <string>

#include "engine/render/Image.h"

struct SDL_Texture;

namespace Engine {

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // nullptr (logged with the name) when there is no renderer or the upload fails.
    static std::shared_ptr<Texture> FromImage(const Image& image, std::string name = {});
    // An empty picture that can be drawn into (Renderer::PushTarget).
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name = {});

    // Uploads new pixels; a different size recreates the SDL texture.
    bool Update(const Image& image);
    // Reads the pixels back (render targets only give what was drawn into them).
    std::optional<Image> ReadPixels() const;

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    bool isTarget() const { return _isTarget; }
    SDL_Texture* sdl() const { return _texture; }

private:
    friend class Renderer;
    Texture(std::string name) : _name(std::move(name)) {}
    bool Create(int width, int height, bool target);
    void Release();

    std::string _name;
    SDL_Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    bool _isTarget = false;
};

}  // namespace Engine
