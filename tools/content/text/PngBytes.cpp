#include "tools/content/text/PngBytes.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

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

// Straight-alpha RGBA with every channel rounded to 16 levels: text in a few inks keeps its
// smooth edges and fits a 256-colour palette.
uint32_t QuantizedPixel(uint32_t premultiplied) {
    const uint32_t a = premultiplied >> 24;
    if (a == 0) return 0;
    auto straight = [&](int shift) { return std::min<uint32_t>(255, (((premultiplied >> shift) & 255) * 255 + a / 2) / a); };
    auto level = [](uint32_t v) { return (v + 8) / 17 * 17; };
    return level(straight(16)) | level(straight(8)) << 8 | level(straight(0)) << 16 | level(a) << 24;
}

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// An 8-bit palette PNG, or nothing when the picture has more than 256 colours after rounding.
std::optional<std::vector<uint8_t>> EncodePalette(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::unordered_map<uint32_t, uint8_t> index;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint32_t previous = 0;
    uint8_t previousIndex = 0;
    bool hasPrevious = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // Most pixels repeat their neighbour (the transparent ground, the inside of strokes).
            if (hasPrevious && argb == previous) {
                pixels[at] = previousIndex;
                continue;
            }
            const uint32_t rgba = QuantizedPixel(argb);
            auto [it, fresh] = index.emplace(rgba, static_cast<uint8_t>(palette.size()));
            if (fresh) {
                if (palette.size() == 256) return std::nullopt;
                palette.push_back(rgba);
            }
            pixels[at] = it->second;
            previous = argb;
            previousIndex = it->second;
            hasPrevious = true;
        }
    }
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (uint32_t rgba : palette) {
        colours.push_back({static_cast<png_byte>(rgba & 255), static_cast<png_byte>((rgba >> 8) & 255),
                           static_cast<png_byte>((rgba >> 16) & 255)});
        alphas.push_back(static_cast<png_byte>(rgba >> 24));
    }
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);  // the usual choice for palette pictures, and fast
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::vector<uint8_t> PngBytes::EncodeCompact(cairo_surface_t* surface) {
    if (std::optional<std::vector<uint8_t>> palette = EncodePalette(surface)) return *palette;
    return Encode(surface);
}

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
