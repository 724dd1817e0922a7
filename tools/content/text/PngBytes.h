#pragma once
// PNG bytes to and from cairo image surfaces, in memory.
#include <cstdint>
#include <span>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace Content::Text {

class PngBytes {
public:
    // A full RGBA PNG; empty when the surface cannot be encoded.
    static std::vector<uint8_t> Encode(cairo_surface_t* surface);
    // An 8-bit palette PNG with channels rounded to 16 levels when the picture then has at most 256
    // colours (text in a few inks does; a third of the size), else as Encode.
    static std::vector<uint8_t> EncodeCompact(cairo_surface_t* surface);
    // A new surface (the caller destroys it), or nullptr when the bytes are no PNG.
    static cairo_surface_t* Decode(std::span<const uint8_t> png);
};

}  // namespace Content::Text
