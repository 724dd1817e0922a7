#pragma once
// PNG through libpng itself, for the pictures the app reads and writes most: decoding straight
// into RGBA8 rows (halved on the way when asked, two rows at a time, so the whole picture is never
// held at its full size) and encoding fast (the handwriting pictures are mostly transparent: light
// compression keeps them small). Pixels as SDL_image gives them: 16-bit channels cut to 8, palettes
// and greys expanded, a transparent colour turned into alpha, no gamma change.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

class PngCodec {
public:
    // The picture, or its Halved() form when `halve`; nullopt with `error` saying why.
    static std::optional<Image> Decode(std::span<const uint8_t> bytes, bool halve, std::string& error);
    // PNG bytes of the picture (8-bit RGBA); empty with `error` saying why.
    static std::vector<uint8_t> Encode(const Image& image, std::string& error);
    static bool IsPng(std::span<const uint8_t> bytes);
};

}  // namespace Engine
