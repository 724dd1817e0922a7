#include "tools/content/text/PngBytes.h"

#include <cairo.h>

#include <cstring>

namespace Content::Text {

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<Reader*>(closure);
    if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::vector<uint8_t> PngBytes::Encode(cairo_surface_t* surface) {
    std::vector<uint8_t> out;
    if (cairo_surface_write_to_png_stream(surface, Append, &out) != CAIRO_STATUS_SUCCESS) out.clear();
    return out;
}

cairo_surface_t* PngBytes::Decode(std::span<const uint8_t> png) {
    Reader reader{png, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(Read, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace Content::Text
