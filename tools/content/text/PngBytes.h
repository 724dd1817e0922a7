#pragma once
// PNG bytes to and from cairo image surfaces, in memory.
#include <cstdint>
#include <span>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace Content::Text {

class PngBytes {
public:
    // Empty when the surface cannot be encoded.
    static std::vector<uint8_t> Encode(cairo_surface_t* surface);
    // A new surface (the caller destroys it), or nullptr when the bytes are no PNG.
    static cairo_surface_t* Decode(std::span<const uint8_t> png);
};

}  // namespace Content::Text
