#pragma once
// A picture: CPU pixels that can be read and written, shown through an SDL texture that is made
// on first use and refreshed after Apply (the upload waits until a renderer is open, so pictures
// can be made and edited anywhere). Render targets live on the renderer only. SDL textures go
// away with the renderer; the pixels stay and are uploaded again to the next one.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.h"

struct SDL_Texture;

namespace Engine {

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A picture with these pixels; nullptr (logged with the name) when the image is empty.
    static std::shared_ptr<Texture> FromImage(Image image, std::string name = {});
    // A picture showing pixels kept elsewhere (a screen capture handed to several users), without
    // copying them; the first write through pixels() copies them. nullptr for no pixels.
    static std::shared_ptr<Texture> FromShared(std::shared_ptr<const Image> image, std::string name = {});
    // A picture that can be drawn into (Renderer::PushTarget); nullptr without a renderer.
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name = {});

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool isTarget() const { return _isTarget; }

    // The CPU pixels (none for render targets). Call Apply after changing them.
    Image* pixels();
    const Image* pixels() const { return _shared ? _shared.get() : _pixels ? &*_pixels : nullptr; }
    Color32 GetPixel(int x, int y) const { return pixels() ? pixels()->GetPixel(x, y) : Color32{}; }
    void SetPixel(int x, int y, Color32 pixel) {
        if (Image* own = pixels()) own->SetPixel(x, y, pixel);
    }
    // Replaces the pixels (any size) and uploads them at the next draw.
    void SetImage(Image image);
    void SetShared(std::shared_ptr<const Image> image);
    // Uploads changed pixels at the next draw.
    void Apply() { _dirty = true; }

    // What the picture shows now, as CPU pixels (render targets are read back).
    std::optional<Image> ReadPixels() const;

    // The SDL texture, uploading the pixels first when needed; nullptr without a renderer.
    SDL_Texture* sdl() const;
    // Every pixel of the last upload is opaque (drawing it at full alpha needs no blending).
    bool isOpaque() const { return _opaque; }

private:
    friend class Renderer;
    explicit Texture(std::string name) : _name(std::move(name)) {}
    bool CreateSdl(int width, int height, bool target) const;
    void ReleaseSdl() const;

    std::string _name;
    std::optional<Image> _pixels;
    std::shared_ptr<const Image> _shared;
    int _width = 0;
    int _height = 0;
    bool _isTarget = false;
    mutable SDL_Texture* _texture = nullptr;
    mutable bool _dirty = true;
    mutable bool _opaque = false;
};

}  // namespace Engine
