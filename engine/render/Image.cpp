#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"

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

namespace {

// The source pixels that make up each output pixel along one axis, and their weights (summing
// to 1): a tent over the output pixel's footprint, at least one source pixel wide.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;  // count[i] entries from offset[i]
    std::vector<size_t> offset;
};

Taps TapsFor(int from, int to) {
    Taps taps;
    const double step = static_cast<double>(from) / to;
    const double radius = std::max(1.0, step);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) * step - 0.5;
        const int lo = std::max(0, static_cast<int>(std::ceil(centre - radius)));
        const int hi = std::min(from - 1, static_cast<int>(std::floor(centre + radius)));
        taps.first.push_back(lo);
        taps.offset.push_back(taps.weights.size());
        double sum = 0;
        for (int k = lo; k <= hi; ++k) sum += std::max(0.0, 1.0 - std::abs(k - centre) / radius);
        int count = 0;
        for (int k = lo; k <= hi; ++k, ++count) {
            const double w = std::max(0.0, 1.0 - std::abs(k - centre) / radius);
            taps.weights.push_back(static_cast<float>(sum > 0 ? w / sum : 1.0 / (hi - lo + 1)));
        }
        if (count == 0) {
            // Never for a valid size; one nearest pixel keeps the output defined.
            taps.first.back() = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
            taps.weights.push_back(1.0f);
            count = 1;
        }
        taps.count.push_back(count);
    }
    return taps;
}

}  // namespace

Image Image::Resampled(int width, int height) const {
    width = std::max(1, width);
    height = std::max(1, height);
    if (empty()) return Image(width, height);
    if (width == _width && height == _height) return *this;
    const Taps across = TapsFor(_width, width);
    const Taps down = TapsFor(_height, height);
    // Across first, into alpha-weighted colour (premultiplied), rows kept in storage order.
    std::vector<float> rows(static_cast<size_t>(width) * _height * 4);
    for (int y = 0; y < _height; ++y) {
        const uint8_t* in = _pixels.data() + static_cast<size_t>(y) * pitch();
        float* out = rows.data() + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, out += 4) {
            float r = 0, g = 0, b = 0, a = 0;
            const float* w = across.weights.data() + across.offset[x];
            for (int k = 0; k < across.count[x]; ++k) {
                const uint8_t* p = in + static_cast<size_t>(across.first[x] + k) * 4;
                const float pa = w[k] * p[3];
                r += pa * p[0];
                g += pa * p[1];
                b += pa * p[2];
                a += pa;
            }
            out[0] = r, out[1] = g, out[2] = b, out[3] = a;
        }
    }
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t* out = result._pixels.data() + static_cast<size_t>(y) * result.pitch();
        const float* w = down.weights.data() + down.offset[y];
        for (int x = 0; x < width; ++x, out += 4) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < down.count[y]; ++k) {
                const float* p = rows.data() + (static_cast<size_t>(down.first[y] + k) * width + x) * 4;
                r += w[k] * p[0];
                g += w[k] * p[1];
                b += w[k] * p[2];
                a += w[k] * p[3];
            }
            auto channel = [a](float premultiplied) {
                return static_cast<uint8_t>(std::clamp(premultiplied / a + 0.5f, 0.0f, 255.0f));
            };
            if (a <= 0.0f) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            out[0] = channel(r), out[1] = channel(g), out[2] = channel(b);
            out[3] = static_cast<uint8_t>(std::clamp(a + 0.5f, 0.0f, 255.0f));
        }
    }
    return result;
}

void Image::Multiply(Color32 tint) {
    const uint32_t factors[4] = {tint.r, tint.g, tint.b, tint.a};
    for (size_t i = 0; i < _pixels.size(); ++i) _pixels[i] = static_cast<uint8_t>((_pixels[i] * factors[i % 4] + 127) / 255);
}

void Image::HalveRowPair(const uint8_t* top, const uint8_t* bottom, int width, uint8_t* out) {
    const int halfWidth = std::max(1, width / 2);
    for (int x = 0; x < halfWidth; ++x, out += 4) {
        const size_t left = static_cast<size_t>(std::min(2 * x, width - 1)) * 4;
        const size_t right = static_cast<size_t>(std::min(2 * x + 1, width - 1)) * 4;
        const uint8_t* block[4] = {top + left, top + right, bottom + left, bottom + right};
        uint32_t sum[3] = {0, 0, 0};
        uint32_t alpha = 0;
        for (const uint8_t* p : block) {
            sum[0] += p[0] * p[3];
            sum[1] += p[1] * p[3];
            sum[2] += p[2] * p[3];
            alpha += p[3];
        }
        for (int c = 0; c < 3; ++c) out[c] = alpha == 0 ? 0 : static_cast<uint8_t>((sum[c] + alpha / 2) / alpha);
        out[3] = static_cast<uint8_t>((alpha + 2) / 4);
    }
}

Image Image::Halved() const {
    const int w = std::max(1, _width / 2);
    const int h = std::max(1, _height / 2);
    Image half(w, h);
    if (empty()) return half;
    for (int y = 0; y < h; ++y) {
        const uint8_t* top = _pixels.data() + static_cast<size_t>(std::min(2 * y, _height - 1)) * pitch();
        const uint8_t* bottom = _pixels.data() + static_cast<size_t>(std::min(2 * y + 1, _height - 1)) * pitch();
        HalveRowPair(top, bottom, _width, half._pixels.data() + static_cast<size_t>(y) * half.pitch());
    }
    return half;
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
    if (empty()) {
        Log::Warning("Cannot encode an empty picture as PNG");
        return {};
    }
    std::string error;
    std::vector<uint8_t> bytes = PngCodec::Encode(*this, error);
    if (bytes.empty()) Log::Warning("PNG encoding failed: {0}", error);
    return bytes;
}

namespace {

constexpr size_t PNG_HEADER_BYTES = 24;

// The width and height a PNG's header claims (its first 24 bytes), read without decoding; nullopt
// when the bytes are not a PNG's.
std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(std::span<const uint8_t> header) {
    static constexpr uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (header.size() < PNG_HEADER_BYTES || std::memcmp(header.data(), SIGNATURE, sizeof SIGNATURE) != 0 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    auto bigEndian = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               uint32_t(header[at + 3]);
    };
    return std::pair{bigEndian(16), bigEndian(20)};
}

// The same, from a stream, which is put back where it was.
std::optional<std::pair<uint32_t, uint32_t>> PngHeaderSize(SDL_RWops* source) {
    uint8_t header[PNG_HEADER_BYTES];
    const Sint64 start = SDL_RWtell(source);
    const size_t read = SDL_RWread(source, header, 1, sizeof header);
    SDL_RWseek(source, start, RW_SEEK_SET);
    return PngHeaderSize(std::span<const uint8_t>(header, read));
}

// A PNG claiming more pixels than any picture of the app is refused before it is decoded (a small
// file can claim gigabytes); true, logged, when it is.
bool Refused(const std::optional<std::pair<uint32_t, uint32_t>>& size, std::string_view name) {
    if (!size || (size->first <= Image::MAX_SIDE && size->second <= Image::MAX_SIDE &&
                  uint64_t(size->first) * size->second <= Image::MAX_PIXELS))
        return false;
    Log::Warning("Picture \"{0}\" is refused: it claims {1} × {2} pixels, more than any picture of the app", name,
                 size->first, size->second);
    return true;
}

}  // namespace

std::optional<Image> Image::DecodePng(std::span<const uint8_t> bytes, std::string_view name, bool halved) {
    if (bytes.empty()) {
        Log::Warning("Picture \"{0}\" is empty and cannot be decoded", name);
        return std::nullopt;
    }
    if (!PngCodec::IsPng(bytes)) {
        std::optional<Image> image = Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name);
        if (image && halved) image = image->Halved();
        return image;
    }
    if (Refused(PngHeaderSize(bytes.first(std::min<size_t>(bytes.size(), PNG_HEADER_BYTES))), name)) return std::nullopt;
    std::string error;
    std::optional<Image> image = PngCodec::Decode(bytes, halved, error);
    if (!image) Log::Warning("Picture \"{0}\" could not be decoded: {1}", name, error);
    return image;
}

std::optional<Image> Image::LoadFile(const std::string& path) {
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) {
        Log::Warning("Picture file \"{0}\" could not be opened: {1}", path, SDL_GetError());
        return std::nullopt;
    }
    return Decode(source, path);
}

std::optional<Image> Image::Decode(SDL_RWops* source, std::string_view name) {
    if (source && Refused(PngHeaderSize(source), name)) {
        SDL_RWclose(source);
        return std::nullopt;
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
