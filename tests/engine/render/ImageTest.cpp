#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/Image.h"

using Engine::Color32;
using Engine::Image;

TEST(ImageTest, PixelsUseBottomLeftOrigin) {
    Image image(4, 3);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    EXPECT_EQ(image.GetPixel(0, 0), (Color32{255, 0, 0, 255}));
    // Bottom-left pixel is the first pixel of the last stored row.
    const uint8_t* lastRow = image.data() + 2 * image.pitch();
    EXPECT_EQ(lastRow[0], 255);
    EXPECT_EQ(lastRow[3], 255);
    EXPECT_EQ(image.data()[0], 0);
}

TEST(ImageTest, OutOfRangeAccessIsHarmless) {
    Image image(2, 2, {1, 2, 3, 4});
    image.SetPixel(-1, 0, {9, 9, 9, 9});
    image.SetPixel(2, 0, {9, 9, 9, 9});
    EXPECT_EQ(image.GetPixel(5, 5), Color32{});
    EXPECT_EQ(image.GetPixel(1, 1), (Color32{1, 2, 3, 4}));
}

TEST(ImageTest, CropTakesRegionFromBottomLeftAndClamps) {
    Image image(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) image.SetPixel(x, y, {uint8_t(x), uint8_t(y), 0, 255});
    Image crop = image.Crop(2, 3, 4, 5);
    ASSERT_EQ(crop.width(), 4);
    ASSERT_EQ(crop.height(), 5);
    EXPECT_EQ(crop.GetPixel(0, 0), (Color32{2, 3, 0, 255}));
    EXPECT_EQ(crop.GetPixel(3, 4), (Color32{5, 7, 0, 255}));

    Image clamped = image.Crop(8, 8, 5, 5);
    EXPECT_EQ(clamped.width(), 2);
    EXPECT_EQ(clamped.height(), 2);
    EXPECT_TRUE(image.Crop(20, 20, 5, 5).empty());
}

TEST(ImageTest, PngRoundTripKeepsEveryPixel) {
    Image image(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) image.SetPixel(x, y, {uint8_t(x * 30), uint8_t(y * 50), 7, uint8_t(x * y * 8)});
    std::vector<uint8_t> png = image.EncodePng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto decoded = Image::DecodePng(png, "round trip");
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 7);
    ASSERT_EQ(decoded->height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) EXPECT_EQ(decoded->GetPixel(x, y), image.GetPixel(x, y)) << x << "," << y;
}

TEST(ImageTest, BrokenPngIsReportedByName) {
    Engine::LogCapture capture;
    const std::vector<uint8_t> junk{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(Image::DecodePng(junk, "kanji_3_24_01"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "kanji_3_24_01"));
    EXPECT_FALSE(Image::DecodePng({}, "empty one"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "empty one"));
}

TEST(ImageTest, MissingFileGivesNothingAndWarns) {
    Engine::LogCapture capture;
    EXPECT_FALSE(Image::LoadFile("/nonexistent/picture.png"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "/nonexistent/picture.png"));
}

// A PNG whose header claims a size is refused before decoding when the size is beyond any
// picture of the app (a few hundred bytes could otherwise cost gigabytes).
TEST(ImageTest, PngClaimingHugeSizeIsRefusedUndecoded) {
    struct Case {
        uint32_t width, height;
        bool refused;
    };
    const Image small(3, 2, Color32{10, 20, 30, 255});
    const std::vector<uint8_t> png = small.EncodePng();
    ASSERT_GT(png.size(), 24u);
    for (const Case& c : {Case{20000, 20000, true}, Case{9000, 1, true}, Case{4096, 4097, true}, Case{3, 2, false}}) {
        std::vector<uint8_t> claimed = png;
        for (int i = 0; i < 4; ++i) {
            claimed[16 + i] = static_cast<uint8_t>(c.width >> (24 - 8 * i));
            claimed[20 + i] = static_cast<uint8_t>(c.height >> (24 - 8 * i));
        }
        Engine::LogCapture capture;
        auto decoded = Image::DecodePng(claimed, "claimed.png");
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Warning, "Picture \"claimed.png\" is refused"), c.refused)
            << c.width << "x" << c.height;
        if (!c.refused) {
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->GetPixel(0, 0), (Color32{10, 20, 30, 255}));
        } else {
            EXPECT_FALSE(decoded);
        }
    }
}

TEST(ImageTest, ResamplingAveragesColourByAlpha) {
    // Left half opaque red, right half fully transparent (with a colour that must not bleed in).
    Image picture(8, 4, {0, 255, 0, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, {255, 0, 0, 255});
    const Image shrunk = picture.Resampled(2, 1);
    ASSERT_EQ(shrunk.width(), 2);
    ASSERT_EQ(shrunk.height(), 1);
    // Each output pixel is mostly its own half; the one at the seam keeps red, only less alpha.
    EXPECT_EQ(shrunk.GetPixel(0, 0).r, 255);
    EXPECT_EQ(shrunk.GetPixel(0, 0).g, 0);
    EXPECT_GT(shrunk.GetPixel(0, 0).a, 200);
    EXPECT_LT(shrunk.GetPixel(1, 0).a, 60);
    if (shrunk.GetPixel(1, 0).a > 0) EXPECT_EQ(shrunk.GetPixel(1, 0).g, 0);

    // A flat picture stays flat at any size; the same size is the same picture.
    const Image flat(30, 20, {10, 20, 30, 200});
    for (auto [w, h] : {std::pair{7, 5}, std::pair{30, 20}, std::pair{61, 3}, std::pair{1, 1}}) {
        const Image resized = flat.Resampled(w, h);
        ASSERT_EQ(resized.width(), w);
        ASSERT_EQ(resized.height(), h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(resized.GetPixel(x, y), (Color32{10, 20, 30, 200})) << w << "×" << h;
    }
}

TEST(ImageTest, HalvingWeighsEachBlockByAlphaAndRepeatsAnOddEdge) {
    Image picture(3, 2, {0, 0, 0, 0});
    picture.SetPixel(0, 0, {200, 100, 0, 255});
    picture.SetPixel(1, 1, {100, 0, 0, 85});
    picture.SetPixel(2, 0, {0, 0, 255, 255});
    const Image half = picture.Halved();
    ASSERT_EQ(half.width(), 1);
    ASSERT_EQ(half.height(), 1);
    // (200·255 + 100·85) / 340 = 175, (100·255) / 340 = 75, alpha (255 + 85) / 4 = 85.
    EXPECT_EQ(half.GetPixel(0, 0), (Color32{175, 75, 0, 85}));
    const Image single = Image(1, 1, {9, 9, 9, 255}).Halved();
    EXPECT_EQ(single.GetPixel(0, 0), (Color32{9, 9, 9, 255}));
}

TEST(ImageTest, MultiplyingByATintScalesEveryChannel) {
    Image picture(1, 1, {255, 128, 0, 255});
    picture.Multiply({255, 255, 255, 255});
    EXPECT_EQ(picture.GetPixel(0, 0), (Color32{255, 128, 0, 255}));
    picture.Multiply({128, 255, 255, 64});
    EXPECT_EQ(picture.GetPixel(0, 0), (Color32{128, 128, 0, 64}));
}
