#include "engine/render/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace Engine {

namespace {

// libpng reports errors by a long jump back into the function that set it up. Only the functions
// below set it up, and they hold nothing that needs destroying, so the jump skips no destructor.
struct Session {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;
    std::vector<uint8_t>* out = nullptr;
    char message[200] = {};
};

void OnError(png_structp png, png_const_charp message) {
    auto* session = static_cast<Session*>(png_get_error_ptr(png));
    std::snprintf(session->message, sizeof session->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* session = static_cast<Session*>(png_get_io_ptr(png));
    if (session->size - session->at < count) png_error(png, "the data ends before the picture does");
    std::memcpy(out, session->data + session->at, count);
    session->at += count;
}

void WriteBytes(png_structp png, png_bytep bytes, png_size_t count) {
    auto* session = static_cast<Session*>(png_get_io_ptr(png));
    session->out->insert(session->out->end(), bytes, bytes + count);
}

void FlushNothing(png_structp) {}

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool interlaced = false;
};

// Reads the header and sets the transforms to 8-bit RGBA.
bool ReadHeader(Session& s, Header& header) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_set_read_fn(s.png, &s, ReadBytes);
    png_set_user_limits(s.png, Image::MAX_SIDE, Image::MAX_SIDE);
    png_read_info(s.png, s.info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(s.png, s.info, &header.width, &header.height, &depth, &colour, &interlace, nullptr, nullptr);
    if (static_cast<uint64_t>(header.width) * header.height > Image::MAX_PIXELS) png_error(s.png, "the picture is too large");
    const bool transparentColour = png_get_valid(s.png, s.info, PNG_INFO_tRNS) != 0;
    png_set_expand(s.png);
    if (depth == 16) png_set_strip_16(s.png);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(s.png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !transparentColour) png_set_add_alpha(s.png, 0xFF, PNG_FILLER_AFTER);
    header.interlaced = png_set_interlace_handling(s.png) > 1;
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != static_cast<size_t>(header.width) * 4) png_error(s.png, "the rows are not RGBA after conversion");
    return true;
}

// Reads every row into `rows` (height rows of width × 4 bytes).
bool ReadAll(Session& s, png_bytep* rows) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_read_image(s.png, rows);
    return true;
}

// Reads two rows at a time into `pair` and averages them, 2 × 2 blocks weighed by alpha, into the
// halved picture's rows (as Image::Halved does; an odd last row or column repeats itself).
bool ReadHalved(Session& s, const Header& header, uint8_t* pair, uint8_t* out, size_t outPitch) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    const size_t pitch = static_cast<size_t>(header.width) * 4;
    const png_uint_32 halfHeight = std::max<png_uint_32>(1, header.height / 2);
    for (png_uint_32 y = 0; y < halfHeight; ++y) {
        png_read_row(s.png, pair, nullptr);
        if (2 * y + 1 < header.height) {
            png_read_row(s.png, pair + pitch, nullptr);
        } else {
            std::memcpy(pair + pitch, pair, pitch);
        }
        Image::HalveRowPair(pair, pair + pitch, static_cast<int>(header.width), out + y * outPitch);
    }
    // The rows past an odd last one are left unread: the picture is complete without them.
    return true;
}

bool WriteAll(Session& s, int width, int height, png_bytep* rows) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_set_write_fn(s.png, &s, WriteBytes, FlushNothing);
    png_set_IHDR(s.png, s.info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Speed over size: handwriting is ink on a transparent ground, which compresses well anyway.
    png_set_compression_level(s.png, 1);
    png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(s.png, s.info);
    png_write_image(s.png, rows);
    png_write_end(s.png, nullptr);
    return true;
}

}  // namespace

bool PngCodec::IsPng(std::span<const uint8_t> bytes) { return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0; }

std::optional<Image> PngCodec::Decode(std::span<const uint8_t> bytes, bool halve, std::string& error) {
    Session s;
    s.data = bytes.data();
    s.size = bytes.size();
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    s.info = s.png ? png_create_info_struct(s.png) : nullptr;
    if (!s.info) {
        png_destroy_read_struct(s.png ? &s.png : nullptr, nullptr, nullptr);
        error = "the PNG reader could not be made";
        return std::nullopt;
    }
    std::optional<Image> image;
    Header header;
    bool ok = ReadHeader(s, header);
    if (ok && halve && !header.interlaced) {
        image.emplace(std::max<int>(1, header.width / 2), std::max<int>(1, header.height / 2));
        std::vector<uint8_t> pair(static_cast<size_t>(header.width) * 8);
        ok = ReadHalved(s, header, pair.data(), image->data(), image->pitch());
    } else if (ok) {
        image.emplace(static_cast<int>(header.width), static_cast<int>(header.height));
        std::vector<png_bytep> rows(header.height);
        for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = image->data() + y * image->pitch();
        ok = ReadAll(s, rows.data());
        // Interlaced pictures come whole; they are halved afterwards.
        if (ok && halve) image = image->Halved();
    }
    png_destroy_read_struct(&s.png, &s.info, nullptr);
    if (!ok) {
        error = s.message[0] ? s.message : "the PNG could not be read";
        return std::nullopt;
    }
    return image;
}

std::vector<uint8_t> PngCodec::Encode(const Image& image, std::string& error) {
    std::vector<uint8_t> bytes;
    Session s;
    s.out = &bytes;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    s.info = s.png ? png_create_info_struct(s.png) : nullptr;
    if (!s.info) {
        png_destroy_write_struct(s.png ? &s.png : nullptr, nullptr);
        error = "the PNG writer could not be made";
        return {};
    }
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) rows[y] = const_cast<png_bytep>(image.data() + y * image.pitch());
    const bool ok = WriteAll(s, image.width(), image.height(), rows.data());
    png_destroy_write_struct(&s.png, &s.info);
    if (!ok) {
        error = s.message[0] ? s.message : "the PNG could not be written";
        return {};
    }
    return bytes;
}

}  // namespace Engine
