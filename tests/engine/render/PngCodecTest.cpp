#include "engine/render/PngCodec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <SDL.h>
#include <SDL_image.h>

#include <csetjmp>
#include <cstring>

using Engine::Color32;
using Engine::Image;
using Engine::PngCodec;

namespace {

// A PNG of the given kind made with libpng itself: `rows` hold the samples as that kind lays
// them out (bytes, big-endian for 16 bits).
struct Kind {
    const char* name;
    int colourType;
    int depth;
    bool interlaced = false;
    bool transparentColour = false;
};

void Append(png_structp png, png_bytep bytes, png_size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + count);
}

bool WritePng(const Kind& kind, int width, int height, std::vector<std::vector<uint8_t>>& rows, std::vector<uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, width, height, kind.depth, kind.colourType, kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 250, 250}};
    png_byte paletteAlpha[4] = {255, 128, 0, 255};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, 4);
        png_set_tRNS(png, info, paletteAlpha, 4, nullptr);
    }
    png_color_16 key{};
    key.red = key.green = key.blue = key.gray = 7;
    if (kind.transparentColour) png_set_tRNS(png, info, nullptr, 0, &key);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Samples of pixel (x, y) for a kind: a pattern that varies every channel.
std::vector<std::vector<uint8_t>> Pattern(const Kind& kind, int width, int height) {
    const int channels = kind.colourType == PNG_COLOR_TYPE_GRAY ? 1 : kind.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                       : kind.colourType == PNG_COLOR_TYPE_RGB ? 3 : kind.colourType == PNG_COLOR_TYPE_PALETTE ? 1 : 4;
    std::vector<std::vector<uint8_t>> rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                int value = (x * 37 + y * 11 + c * 71) % 256;
                if (kind.colourType == PNG_COLOR_TYPE_PALETTE) value %= 4;
                if (kind.transparentColour && (x + y) % 5 == 0) value = 7;
                if (kind.depth == 16) {
                    rows[y].push_back(static_cast<uint8_t>(value));
                    rows[y].push_back(static_cast<uint8_t>(255 - value));
                } else {
                    rows[y].push_back(static_cast<uint8_t>(value));
                }
            }
        }
    }
    return rows;
}

// The picture as SDL_image reads it, in RGBA8.
Image ThroughSdl(const std::vector<uint8_t>& bytes) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.data() + y * image.pitch(), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, image.pitch());
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return image;
}

bool SamePixels(const Image& a, const Image& b) {
    return a.width() == b.width() && a.height() == b.height() && std::memcmp(a.data(), b.data(), a.pitch() * a.height()) == 0;
}

}  // namespace

// Every kind of PNG decodes to the pixels SDL_image gives, and halves to what Halved gives. A grey
// picture's transparent shade is the exception: SDL_image leaves it opaque, the PNG means it
// transparent, and so it is decoded.
TEST(PngCodecTest, EveryKindDecodesAsSdlImageReadsItAndHalvesTheSame) {
    const Kind kinds[] = {
        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey with a transparent shade", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"rgb", PNG_COLOR_TYPE_RGB, 8},
        {"rgb with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"rgba 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"rgb 16-bit", PNG_COLOR_TYPE_RGB, 16},
        {"palette with alpha", PNG_COLOR_TYPE_PALETTE, 8},
        {"rgba interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
    };
    for (const Kind& kind : kinds) {
        for (auto [width, height] : {std::pair{7, 5}, std::pair{1, 1}, std::pair{16, 9}}) {
            auto rows = Pattern(kind, width, height);
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(WritePng(kind, width, height, rows, bytes)) << kind.name;
            std::string error;
            const std::optional<Image> decoded = PngCodec::Decode(bytes, false, error);
            ASSERT_TRUE(decoded) << kind.name << ": " << error;
            if (kind.colourType == PNG_COLOR_TYPE_GRAY && kind.transparentColour) {
                // Rows top first: the pattern's (x, y) is the image's (x, height − 1 − y).
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const uint8_t grey = rows[y][x];
                        const Color32 want = grey == 7 ? Color32{7, 7, 7, 0} : Color32{grey, grey, grey, 255};
                        EXPECT_EQ(decoded->GetPixel(x, height - 1 - y), want) << x << "," << y;
                    }
            } else {
                EXPECT_TRUE(SamePixels(*decoded, ThroughSdl(bytes))) << kind.name << " " << width << "×" << height;
            }
            const std::optional<Image> halved = PngCodec::Decode(bytes, true, error);
            ASSERT_TRUE(halved) << kind.name << ": " << error;
            EXPECT_TRUE(SamePixels(*halved, decoded->Halved())) << kind.name << " halved " << width << "×" << height;
        }
    }
}

TEST(PngCodecTest, EncodedPicturesComeBackPixelForPixel) {
    Image picture(33, 17, {0, 0, 0, 0});
    for (int x = 0; x < 33; ++x) picture.SetPixel(x, x % 17, {static_cast<uint8_t>(x * 7), 0, 9, static_cast<uint8_t>(255 - x)});
    std::string error;
    const std::vector<uint8_t> bytes = PngCodec::Encode(picture, error);
    ASSERT_FALSE(bytes.empty()) << error;
    EXPECT_TRUE(PngCodec::IsPng(bytes));
    const std::optional<Image> back = PngCodec::Decode(bytes, false, error);
    ASSERT_TRUE(back);
    EXPECT_TRUE(SamePixels(*back, picture));
    EXPECT_TRUE(SamePixels(ThroughSdl(bytes), picture));
}

TEST(PngCodecTest, CutOrDamagedDataIsRefusedWithAReason) {
    std::string error;
    const std::vector<uint8_t> good = PngCodec::Encode(Image(40, 40, {1, 2, 3, 255}), error);
    for (size_t keep : {size_t{8}, size_t{30}, good.size() / 2, good.size() - 13}) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(keep));
        error.clear();
        EXPECT_FALSE(PngCodec::Decode(cut, false, error)) << keep << " bytes";
        EXPECT_FALSE(error.empty()) << keep << " bytes";
        EXPECT_FALSE(PngCodec::Decode(cut, true, error)) << keep << " bytes, halved";
    }
    std::vector<uint8_t> damaged = good;
    damaged[damaged.size() / 2] ^= 0xFF;
    error.clear();
    EXPECT_FALSE(PngCodec::Decode(damaged, false, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(PngCodec::IsPng(std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0}));
}
