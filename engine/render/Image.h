#pragma once
// CPU pixels: RGBA8, rows stored top row first (as PNG and SDL surfaces have them). Pixel
// coordinates of GetPixel/SetPixel/Crop have their origin at the bottom-left, y up, like screen
// points, so a rectangle measured on the screen cuts the same region out of a screen capture.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color32.h"

struct SDL_Surface;
struct SDL_RWops;

namespace Engine {

class Image {
public:
    // No picture the app ships, captures or writes comes near these; a PNG whose header claims
    // more is refused before it is decoded (a small file can claim gigabytes of pixels).
    static constexpr uint32_t MAX_SIDE = 8192;
    static constexpr uint64_t MAX_PIXELS = 4096ull * 4096ull;

    Image() = default;
    Image(int width, int height, Color32 fill = {});

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }

    // Out-of-range reads give a transparent pixel; out-of-range writes are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 pixel);
    void Fill(Color32 pixel);

    // The region [x, x+w) × [y, y+h) (bottom-left origin), clamped to the image.
    Image Crop(int x, int y, int w, int h) const;
    // The picture resampled to width × height (at least 1 × 1) with a tent filter as wide as the
    // step between output pixels, colours weighted by alpha: smooth when shrunk, soft when grown,
    // no dark fringes where ink meets a transparent ground.
    Image Resampled(int width, int height) const;
    // Every channel multiplied by the tint's (a tint of white and full alpha changes nothing), as
    // a draw in that colour shows the picture.
    void Multiply(Color32 tint);
    // Every 2 × 2 block averaged with its alpha as weight (odd edges repeat their last pixel).
    Image Halved() const;
    // One row of a halved picture from two rows of `width` RGBA pixels: 2 × 2 blocks averaged,
    // weighed by alpha, an odd last column repeating itself. Halved and the PNG reader share it.
    static void HalveRowPair(const uint8_t* top, const uint8_t* bottom, int width, uint8_t* out);

    // PNG bytes; empty on failure (logged).
    std::vector<uint8_t> EncodePng() const;
    // Decodes PNG (or any format SDL_image reads); on failure, or for a PNG larger than MAX_SIDE /
    // MAX_PIXELS, logs the name and returns nothing. `halved` gives the picture's Halved() form,
    // for a PNG made while decoding (never holding the whole picture).
    static std::optional<Image> DecodePng(std::span<const uint8_t> bytes, std::string_view name, bool halved = false);
    // Reads a picture file; a missing or broken file is logged and gives nothing.
    static std::optional<Image> LoadFile(const std::string& path);
    // Writes a PNG file; false (logged) on failure.
    bool SavePng(const std::string& path) const;

    // Raw RGBA8 rows, top row first; pitch is width × 4.
    uint8_t* data() { return _pixels.data(); }
    const uint8_t* data() const { return _pixels.data(); }
    size_t pitch() const { return static_cast<size_t>(_width) * 4; }

    // Copies any SDL surface (converted to RGBA8).
    static std::optional<Image> FromSurface(SDL_Surface* surface);
    // A surface viewing this image's pixels (caller frees it; the image must outlive it).
    SDL_Surface* ViewAsSurface() const;

private:
    // Decodes and closes the stream; failures are logged with the name.
    static std::optional<Image> Decode(SDL_RWops* source, std::string_view name);
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(_height - 1 - y) * _width + x) * 4;
    }

    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace Engine
