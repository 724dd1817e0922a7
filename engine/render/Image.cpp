#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// An SDL_RWops that appends everything written to a byte vector (SDL has no growing memory
// stream of its own).
struct VectorSink {
    static SDL_RWops* Open(std::vector<uint8_t>* out) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = out;
        rw->size = [](SDL_RWops* ops) -> Sint64 {
            return static_cast<Sint64>(Bytes(ops).size());
        };
        rw->seek = [](SDL_RWops* ops, Sint64, int whence) -> Sint64 {
            // libpng only asks where the end is; writes always append.
            return whence == RW_SEEK_END || whence == RW_SEEK_CUR
                       ? static_cast<Sint64>(Bytes(ops).size())
                       : -1;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* ops, const void* ptr, size_t size, size_t num) -> size_t {
            auto& bytes = Bytes(ops);
            const auto* p = static_cast<const uint8_t*>(ptr);
            bytes.insert(bytes.end(), p, p + size * num);
            return num;
        };
        rw->close = [](SDL_RWops* ops) -> int {
            SDL_FreeRW(ops);
            return 0;
        };
        return rw;
    }
    static std::vector<uint8_t>& Bytes(SDL_RWops* ops) {
        return *static_cast<std::vector<uint8_t>*>(ops->hidden.unknown.data1);
    }
};

}  // namespace

Image::Image(int width, int height, Color32 fill)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * _height * 4) {
    if (fill != Color32{}) Fill(fill);
}

Color32 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    const uint8_t* p = _pixels.data() + Offset(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 pixel) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = _pixels.data() + Offset(x, y);
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void Image::Fill(Color32 pixel) {
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = pixel.r;
        _pixels[i + 1] = pixel.g;
        _pixels[i + 2] = pixel.b;
        _pixels[i + 3] = pixel.a;
    }
}

Image Image::Crop(int x, int y, int w, int h) const {
    const int x0 = std::clamp(x, 0, _width);
    const int y0 = std::clamp(y, 0, _height);
    const int x1 = std::clamp(x + w, x0, _width);
    const int y1 = std::clamp(y + h, y0, _height);
    Image out(x1 - x0, y1 - y0);
    for (int row = 0; row < out._height; ++row) {
        // Row `row` of the output counted from the bottom is source row y0 + row.
        std::memcpy(out._pixels.data() + out.Offset(0, row), _pixels.data() + Offset(x0, y0 + row),
                    out.pitch());
    }
    return out;
}

SDL_Surface* Image::ViewAsSurface() const {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(_pixels.data()), _width,
                                              _height, 32, static_cast<int>(pitch()),
                                              SDL_PIXELFORMAT_RGBA32);
}

std::optional<Image> Image::FromSurface(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        Log::Warning("Could not convert a picture to RGBA: {0}", SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image._pixels.data() + row * image.pitch(),
                    static_cast<const uint8_t*>(rgba->pixels) + row * rgba->pitch, image.pitch());
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> bytes;
    if (empty()) {
        Log::Warning("Cannot encode an empty picture as PNG");
        return bytes;
    }
    SDL_Surface* surface = ViewAsSurface();
    SDL_RWops* sink = surface ? VectorSink::Open(&bytes) : nullptr;
    if (!sink || IMG_SavePNG_RW(surface, sink, 1) != 0) {
        Log::Warning("PNG encoding failed: {0}", SDL_GetError());
        bytes.clear();
    }
    SDL_FreeSurface(surface);
    return bytes;
}

std::optional<Image> Image::DecodePng(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.empty()) {
        Log::Warning("Picture \"{0}\" is empty and cannot be decoded", name);
        return std::nullopt;
    }
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name);
}

std::optional<Image> Image::LoadFile(const std::string& path) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) {
        Log::Warning("Picture file \"{0}\" could not be opened: {1}", path, SDL_GetError());
        return std::nullopt;
    }
    return Decode(source, path);
}

namespace {

// The width and height a PNG's header claims, read without decoding; nullopt when the stream is
// not a PNG. The stream is put back where it was.
std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(SDL_RWops* source) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    uint8_t header[24];
    const Sint64 start = SDL_RWtell(source);
    const size_t read = SDL_RWread(source, header, 1, sizeof header);
    SDL_RWseek(source, start, RW_SEEK_SET);
    if (read != sizeof header || std::memcmp(header, SIGNATURE, sizeof SIGNATURE) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto bigEndian = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

}  // namespace

std::optional<Image> Image::Decode(SDL_RWops* source, std::string_view name) {
    if (source) {
        if (auto size = PngHeaderSize(source);
            size && (size->first > MAX_SIDE || size->second > MAX_SIDE ||
                     uint64_t(size->first) * size->second > MAX_PIXELS)) {
            Log::Warning("Picture \"{0}\" is refused: it claims {1} × {2} pixels, more than any picture of the app",
                         name, size->first, size->second);
            SDL_RWclose(source);
            return std::nullopt;
        }
    }
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!surface) {
        Log::Warning("Picture \"{0}\" could not be decoded: {1}", name, IMG_GetError());
        return std::nullopt;
    }
    auto image = FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

bool Image::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Warning("Cannot write the empty picture \"{0}\"", path);
        return false;
    }
    SDL_Surface* surface = ViewAsSurface();
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Warning("Could not write the picture \"{0}\": {1}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace Engine
