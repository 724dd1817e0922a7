#pragma once
// A picture: CPU pixels that can be read and written, shown through an SDL texture that is made
// on first use and refreshed after Apply (the upload waits until a renderer is open, so pictures
// can be made and edited anywhere). Render targets live on the renderer only. SDL textures go
// away with the renderer; the pixels stay and are uploaded again to the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

struct SDL_Texture;

namespace Engine {

// What one picture holds now, for memory reports.
struct TextureFootprint {
    std::string name;
    int width = 0;
    int height = 0;
    // Its own CPU pixels, and pixels it shows that are kept elsewhere (a shared screen capture).
    size_t pixelBytes = 0;
    size_t sharedBytes = 0;
    // Its SDL texture, and the copies prepared at drawn sizes and tints (pixels and textures).
    size_t sdlBytes = 0;
    size_t preparedBytes = 0;
    // Its pixels packed while nothing shows it.
    size_t packedBytes = 0;
    // Drawn or read since the last reclaim (Texture::ReleaseIdle).
    bool used = false;

    size_t Total() const { return pixelBytes + sharedBytes + sdlBytes + preparedBytes + packedBytes; }
    // Adds the other's bytes (for sums over many pictures; name and size stay).
    TextureFootprint& operator+=(const TextureFootprint& other) {
        pixelBytes += other.pixelBytes;
        sharedBytes += other.sharedBytes;
        sdlBytes += other.sdlBytes;
        preparedBytes += other.preparedBytes;
        packedBytes += other.packedBytes;
        return *this;
    }
};

// Pictures unpacked after a reclaim packed their pixels, and the time that took.
struct TextureUnpacks {
    size_t count = 0;
    double seconds = 0.0;
};

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // What a reclaim at rest (ReleaseIdle) may do with the pixels of a picture nothing drew or
    // read since the last: keep them, or pack them (a few per cent of their size for the app's
    // art, text and shapes) and unpack them when next needed, far faster than decoding or drawing
    // them again. WhileShown pictures are used on the main thread only.
    enum class Keep { Always, WhileShown };

    // A picture with these pixels; nullptr (logged with the name) when the image is empty.
    static std::shared_ptr<Texture> FromImage(Image image, std::string name = {}, Keep keep = Keep::Always);
    // A picture showing pixels kept elsewhere (a screen capture handed to several users), without
    // copying them; the first write through pixels() copies them. nullptr for no pixels.
    static std::shared_ptr<Texture> FromShared(std::shared_ptr<const Image> image, std::string name = {});
    // A picture of width × height whose pixels `make` gives when they are first needed (drawn or
    // read): a page builds pictures it may never show. nullptr for no pixels. `make` runs on the
    // thread that first needs the pixels (the main one for drawing); a result that fails or has
    // another size is logged once and shows nothing.
    using Source = std::function<std::optional<Image>()>;
    static std::shared_ptr<Texture> FromSource(int width, int height, Source make, std::string name = {},
                                               Keep keep = Keep::Always);
    // A picture that can be drawn into (Renderer::PushTarget); nullptr without a renderer.
    static std::shared_ptr<Texture> CreateTarget(int width, int height, std::string name = {});

    int width() const { return _width; }
    int height() const { return _height; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool isTarget() const { return _isTarget; }

    // The CPU pixels (none for render targets), made first for a picture made from a source.
    // Call Apply after changing them.
    Image* pixels();
    const Image* pixels() const;
    Color32 GetPixel(int x, int y) const { return pixels() ? pixels()->GetPixel(x, y) : Color32{}; }
    void SetPixel(int x, int y, Color32 pixel) {
        if (Image* own = pixels()) own->SetPixel(x, y, pixel);
    }
    // Replaces the pixels (any size) and uploads them at the next draw.
    void SetImage(Image image);
    void SetShared(std::shared_ptr<const Image> image);
    // Uploads changed pixels at the next draw.
    void Apply() {
        _dirty = true;
        Restamp();
    }
    // Changes whenever the pixels may have: a picture shown with the same stamp shows the same
    // pixels (no two pictures, even one made where another was freed, share a stamp).
    uint64_t stamp() const { return _stamp; }

    // What the picture shows now, as CPU pixels (render targets are read back).
    std::optional<Image> ReadPixels() const;

    // The SDL texture, uploading the pixels first when needed; nullptr without a renderer.
    SDL_Texture* sdl() const;
    // Every pixel of the last upload is opaque (drawing it at full alpha needs no blending).
    bool isOpaque() const { return _opaque; }

    // What this picture holds now, and what every picture alive holds. Main thread.
    TextureFootprint Footprint() const;
    static std::vector<TextureFootprint> Census();
    // At a reclaim (main thread): lets go of what no draw or read used since the last one and
    // can be had again: copies prepared at drawn sizes, SDL copies where the renderer draws
    // pictures from their pixels, and the pixels of WhileShown pictures, packed. The bytes let go.
    static size_t ReleaseIdle();
    // Pictures unpacked since the start, and the time that took.
    static TextureUnpacks Unpacks();

private:
    friend class Renderer;
    // A region of the picture (texels, top-left origin) at one drawn size, in one tint.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
        int drawnWidth = 0, drawnHeight = 0;
        Color32 tint{255, 255, 255, 255};
        bool operator==(const Region&) const = default;
    };
    // Headless the renderer draws its pixels itself; in a window SDL draws its texture.
    struct Prepared {
        Region region;
        std::optional<Image> pixels;
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        uint64_t lastUse = 0;
        // The stamp of the pixels it was made from.
        uint64_t stamp = 0;
    };

    explicit Texture(std::string name);
    // The pixels of a picture made from a source, made now.
    void Make() const;
    // Lets go of what ReleaseIdle may; the bytes let go.
    size_t ReleaseIfIdle() const;
    void Unpack() const;
    void Restamp();
    bool CreateSdl(int width, int height, bool target) const;
    void ReleaseSdl() const;
    // Frees the SDL textures without telling the renderer (it is closing).
    void ForgetSdl() const;
    // For the software renderer, which scales and tints every frame with slow general blitters:
    // the region resampled once to the size it is drawn at and multiplied by the tint, from the
    // second time that size and tint are asked for (a size or tint that changes every frame, as
    // in a tween, is drawn as before). nullptr when there is none (yet).
    const Prepared* PreparedFor(const Region& region) const;
    void DropPrepared() const;

    std::string _name;
    mutable std::optional<Image> _pixels;
    std::shared_ptr<const Image> _shared;
    // Gives the pixels when they are first needed; dropped once it has (or has failed).
    mutable Source _source;
    Keep _keep = Keep::Always;
    // The pixels packed by ReleaseIdle (zlib), unpacked when next needed.
    mutable std::vector<uint8_t> _packed;
    int _width = 0;
    int _height = 0;
    bool _isTarget = false;
    mutable SDL_Texture* _texture = nullptr;
    mutable bool _dirty = true;
    mutable bool _opaque = false;
    mutable std::vector<Prepared> _prepared;
    // Regions asked for once, newest last.
    mutable std::vector<Region> _asked;
    mutable uint64_t _uses = 0;
    uint64_t _stamp = 0;
    // Drawn or read, and drawn through the SDL copy, since the last ReleaseIdle (a picture just
    // made is about to be shown).
    mutable bool _used = true;
    mutable bool _sdlUsed = false;
};

}  // namespace Engine
