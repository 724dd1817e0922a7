#include "engine/render/Texture.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {

// The format of the headless frame, so that pictures are blitted onto it without conversion.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;
// Sizes and tints kept per picture (the same picture drawn in a few places), and those
// remembered as asked for once.
constexpr size_t MAX_PREPARED = 4;
constexpr size_t MAX_ASKED = 8;

bool IsOpaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* row = image.data() + static_cast<size_t>(y) * image.pitch();
        for (int x = 0; x < image.width(); ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// A static texture of the renderer holding the image; nullptr (logged) on failure.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Texture* reuse, const Image& image, const std::string& name) {
    SDL_Texture* texture = reuse;
    if (!texture) {
        texture = SDL_CreateTexture(renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        if (!texture) {
            Log::Warning("Picture \"{0}\" could not be made ({1}×{2}): {3}", name, image.width(), image.height(), SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Converted to the texture's format here, once, so that drawing can use SDL's fast blitters.
    std::vector<uint8_t> converted(image.pitch() * static_cast<size_t>(image.height()));
    const int pitch = static_cast<int>(image.pitch());
    if (SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.data(), pitch, TEXTURE_FORMAT,
                          converted.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, nullptr, converted.data(), pitch) != 0) {
        Log::Warning("Picture \"{0}\" could not be uploaded: {1}", name, SDL_GetError());
        if (!reuse) SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Every picture alive, for Census (locked: a picture may be made where it is decoded).
std::mutex& AliveMutex() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_set<const Texture*>& Alive() {
    static std::unordered_set<const Texture*> alive;
    return alive;
}

TextureUnpacks& Unpacked() {
    static TextureUnpacks unpacked;
    return unpacked;
}

size_t Bytes(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

size_t Bytes(SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 ? Bytes(w, h) : 0;
}

}  // namespace

Texture::Texture(std::string name) : _name(std::move(name)) {
    Restamp();
    const std::lock_guard lock(AliveMutex());
    Alive().insert(this);
}

TextureFootprint Texture::Footprint() const {
    TextureFootprint footprint;
    footprint.name = _name;
    footprint.width = _width;
    footprint.height = _height;
    footprint.used = _used;
    if (_pixels) footprint.pixelBytes = Bytes(_pixels->width(), _pixels->height());
    if (_shared) footprint.sharedBytes = Bytes(_shared->width(), _shared->height());
    footprint.packedBytes = _packed.size();
    footprint.sdlBytes = Bytes(_texture);
    for (const Prepared& prepared : _prepared) {
        if (prepared.pixels) footprint.preparedBytes += Bytes(prepared.pixels->width(), prepared.pixels->height());
        footprint.preparedBytes += Bytes(prepared.texture);
    }
    return footprint;
}

std::vector<TextureFootprint> Texture::Census() {
    const std::lock_guard lock(AliveMutex());
    std::vector<TextureFootprint> census;
    census.reserve(Alive().size());
    for (const Texture* texture : Alive()) census.push_back(texture->Footprint());
    return census;
}

void Texture::Make() const {
    Source make = std::move(_source);
    _source = nullptr;
    std::optional<Image> made = make();
    if (!made || made->empty()) {
        Log::Warning("Picture \"{0}\" could not be made; it shows nothing", _name);
        return;
    }
    if (made->width() != _width || made->height() != _height) {
        Log::Warning("Picture \"{0}\" was made {1}×{2}, not {3}×{4} as told; it shows nothing", _name, made->width(),
                     made->height(), _width, _height);
        return;
    }
    _pixels = std::move(made);
    _dirty = true;
}

void Texture::Unpack() const {
    const auto start = std::chrono::steady_clock::now();
    Image image(_width, _height);
    uLongf size = static_cast<uLongf>(image.pitch() * static_cast<size_t>(image.height()));
    const int result = uncompress(image.data(), &size, _packed.data(), static_cast<uLong>(_packed.size()));
    if (result != Z_OK || size != image.pitch() * static_cast<size_t>(image.height())) {
        // Packed here a moment ago: only a fault of memory gets here.
        Log::Error("Picture \"{0}\" could not be unpacked (zlib {1}); it shows nothing", _name, result);
        _packed.clear();
        return;
    }
    _packed = {};
    _pixels = std::move(image);
    _dirty = true;
    const std::lock_guard lock(AliveMutex());
    ++Unpacked().count;
    Unpacked().seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t Texture::ReleaseIfIdle() const {
    size_t freed = 0;
    Renderer* renderer = Renderer::instance();
    // Where pictures are drawn from their pixels, the SDL copy serves only the draws the renderer
    // cannot make so (into render targets, geometry), and is made again from the pixels.
    if (_texture && !_isTarget && !_sdlUsed && (_pixels || _shared) && renderer && renderer->DrawsRows()) {
        freed += Bytes(_texture);
        renderer->_textures.erase(const_cast<Texture*>(this));
        SDL_DestroyTexture(_texture);
        _texture = nullptr;
        _dirty = true;
    }
    if (!_used) {
        freed += Footprint().preparedBytes;
        DropPrepared();
        if (_keep == Keep::WhileShown && _pixels) {
            const Image& pixels = *_pixels;
            const size_t bytes = pixels.pitch() * static_cast<size_t>(pixels.height());
            std::vector<uint8_t> packed(compressBound(static_cast<uLong>(bytes)));
            uLongf size = static_cast<uLongf>(packed.size());
            // The fastest level: the app's pictures are mostly flat colour and see-through.
            if (compress2(packed.data(), &size, pixels.data(), static_cast<uLong>(bytes), Z_BEST_SPEED) == Z_OK) {
                packed.resize(size);
                packed.shrink_to_fit();
                _packed = std::move(packed);
                _pixels.reset();
                freed += bytes - _packed.size();
            }
        }
    }
    _used = false;
    _sdlUsed = false;
    return freed;
}

TextureUnpacks Texture::Unpacks() {
    const std::lock_guard lock(AliveMutex());
    return Unpacked();
}

size_t Texture::ReleaseIdle() {
    const std::lock_guard lock(AliveMutex());
    size_t freed = 0;
    for (const Texture* texture : Alive()) freed += texture->ReleaseIfIdle();
    return freed;
}

void Texture::Restamp() {
    static std::atomic<uint64_t> next{1};
    _stamp = next.fetch_add(1, std::memory_order_relaxed);
}

Texture::~Texture() {
    {
        const std::lock_guard lock(AliveMutex());
        Alive().erase(this);
    }
    ReleaseSdl();
}

void Texture::ReleaseSdl() const {
    if (Renderer* renderer = Renderer::instance()) renderer->_textures.erase(const_cast<Texture*>(this));
    ForgetSdl();
}

void Texture::ForgetSdl() const {
    DropPrepared();
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _dirty = true;
}

void Texture::DropPrepared() const {
    for (const Prepared& prepared : _prepared)
        if (prepared.texture) SDL_DestroyTexture(prepared.texture);
    _prepared.clear();
    _asked.clear();
}

const Texture::Prepared* Texture::PreparedFor(const Region& region) const {
    ++_uses;
    _used = true;
    // Copies made from pixels since changed are stale.
    if (!_prepared.empty() && _prepared.front().stamp != _stamp) DropPrepared();
    for (Prepared& prepared : _prepared) {
        if (prepared.region != region) continue;
        prepared.lastUse = _uses;
        return &prepared;
    }
    auto asked = std::find(_asked.begin(), _asked.end(), region);
    if (asked == _asked.end()) {
        if (_asked.size() == MAX_ASKED) _asked.erase(_asked.begin());
        _asked.push_back(region);
        return nullptr;
    }
    _asked.erase(asked);
    const Image* source = pixels();
    Renderer* renderer = Renderer::instance();
    if (!source || !renderer || !renderer->isOpen() || region.drawnWidth <= 0 || region.drawnHeight <= 0) return nullptr;
    // Image rows are kept top first; Crop counts from the bottom.
    Image prepared = source->Crop(region.x, source->height() - region.y - region.height, region.width, region.height)
                         .Resampled(region.drawnWidth, region.drawnHeight);
    if (region.tint != Color32{255, 255, 255, 255}) prepared.Multiply(region.tint);
    const bool opaque = IsOpaque(prepared);
    std::optional<Image> kept;
    SDL_Texture* texture = nullptr;
    if (renderer->DrawsRows()) {
        kept = std::move(prepared);
    } else if (!(texture = Upload(renderer->sdl(), nullptr, prepared, _name))) {
        return nullptr;
    }
    if (_prepared.size() == MAX_PREPARED) {
        auto oldest = std::min_element(_prepared.begin(), _prepared.end(),
                                       [](const Prepared& a, const Prepared& b) { return a.lastUse < b.lastUse; });
        if (oldest->texture) SDL_DestroyTexture(oldest->texture);
        _prepared.erase(oldest);
    }
    _prepared.push_back({region, std::move(kept), texture, opaque, _uses, _stamp});
    return &_prepared.back();
}

bool Texture::CreateSdl(int width, int height, bool target) const {
    Renderer* renderer = Renderer::instance();
    if (!renderer || !renderer->isOpen()) return false;
    // A texture of another size goes; the copies prepared from the pixels stay good.
    if (_texture) SDL_DestroyTexture(_texture);
    _texture = SDL_CreateTexture(renderer->sdl(), TEXTURE_FORMAT,
                                 target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, width, height);
    if (!_texture) {
        Log::Warning("Picture \"{0}\" could not be made ({1}×{2}): {3}", _name, width, height, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    renderer->_textures.insert(const_cast<Texture*>(this));
    return true;
}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name, Keep keep) {
    if (image.empty()) {
        Log::Warning("Picture \"{0}\" is empty", name);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(std::move(name)));
    texture->_keep = keep;
    texture->SetImage(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::FromShared(std::shared_ptr<const Image> image, std::string name) {
    if (!image || image->empty()) {
        Log::Warning("Picture \"{0}\" is empty", name);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(std::move(name)));
    texture->SetShared(std::move(image));
    return texture;
}

std::shared_ptr<Texture> Texture::FromSource(int width, int height, Source make, std::string name, Keep keep) {
    if (width <= 0 || height <= 0 || !make) {
        Log::Warning("Picture \"{0}\" has no pixels ({1}×{2})", name, width, height);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(std::move(name)));
    texture->_width = width;
    texture->_height = height;
    texture->_source = std::move(make);
    texture->_keep = keep;
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height, std::string name) {
    std::shared_ptr<Texture> texture(new Texture(std::move(name)));
    if (width <= 0 || height <= 0) {
        Log::Warning("Render target \"{0}\" has no pixels ({1}×{2})", texture->_name, width, height);
        return nullptr;
    }
    texture->_isTarget = true;
    texture->_width = width;
    texture->_height = height;
    if (!texture->CreateSdl(width, height, true)) {
        Log::Warning("Render target \"{0}\" cannot be made without a renderer", texture->_name);
        return nullptr;
    }
    // A fresh target holds undefined pixels: start it transparent.
    Renderer* renderer = Renderer::instance();
    if (renderer->PushTarget(texture.get())) {
        SDL_SetRenderDrawColor(renderer->sdl(), 0, 0, 0, 0);
        SDL_RenderClear(renderer->sdl());
        renderer->PopTarget();
    }
    texture->_dirty = false;
    return texture;
}

void Texture::SetImage(Image image) {
    if (_isTarget) {
        Log::Warning("Render target \"{0}\" cannot take pixels", _name);
        return;
    }
    _width = image.width();
    _height = image.height();
    _pixels = std::move(image);
    _source = nullptr;
    _packed = {};
    _shared.reset();
    _dirty = true;
    Restamp();
}

void Texture::SetShared(std::shared_ptr<const Image> image) {
    if (_isTarget || !image) {
        Log::Warning("Picture \"{0}\" cannot take these pixels", _name);
        return;
    }
    _width = image->width();
    _height = image->height();
    _pixels.reset();
    _source = nullptr;
    _packed = {};
    _shared = std::move(image);
    _dirty = true;
    Restamp();
}

Image* Texture::pixels() {
    // Pixels kept elsewhere are copied before they can be written.
    if (_shared) {
        _pixels = *_shared;
        _shared.reset();
    }
    return const_cast<Image*>(std::as_const(*this).pixels());
}

const Image* Texture::pixels() const {
    _used = true;
    if (_shared) return _shared.get();
    if (!_packed.empty()) Unpack();
    if (_source) Make();
    return _pixels ? &*_pixels : nullptr;
}

SDL_Texture* Texture::sdl() const {
    _used = true;
    _sdlUsed = true;
    if (_isTarget || !_dirty) return _texture;
    const Image* source = pixels();
    if (!source || source->empty()) return nullptr;
    if (!_texture || [&] {
            int w = 0;
            int h = 0;
            SDL_QueryTexture(_texture, nullptr, nullptr, &w, &h);
            return w != _width || h != _height;
        }()) {
        if (!CreateSdl(_width, _height, false)) return nullptr;
    }
    if (!Upload(Renderer::instance()->sdl(), _texture, *source, _name)) return nullptr;
    _opaque = IsOpaque(*source);
    _dirty = false;
    return _texture;
}

std::optional<Image> Texture::ReadPixels() const {
    if (!_isTarget) return pixels() ? std::optional<Image>(*pixels()) : std::nullopt;
    Renderer* renderer = Renderer::instance();
    if (!_texture || !renderer || !renderer->PushTarget(const_cast<Texture*>(this))) {
        Log::Warning("Render target \"{0}\" cannot be read back", _name);
        return std::nullopt;
    }
    Image image(_width, _height);
    const bool ok = SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                                         static_cast<int>(image.pitch())) == 0;
    renderer->PopTarget();
    if (!ok) {
        Log::Warning("Render target \"{0}\" could not be read back: {1}", _name, SDL_GetError());
        return std::nullopt;
    }
    return image;
}

}  // namespace Engine
