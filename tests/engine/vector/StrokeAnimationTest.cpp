#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/vector/Canvas.h"
#include "engine/vector/StrokeAnimation.h"
#include "engine/render/Image.h"
#include "engine/vector/StrokeAnimationPlayer.h"

using namespace Engine::Vector;

namespace {

// Two horizontal bars, the upper one first, each drawn left to right in one second.
StrokeAnimation TwoBars() {
    StrokeAnimation animation;
    animation.strokes.push_back({*Path::Parse("M0.1,0.2 L0.9,0.2 L0.9,0.3 L0.1,0.3 Z"), {{0.1, 0.25}, {0.9, 0.25}}, 0.0, 1.0});
    animation.strokes.push_back({*Path::Parse("M0.1,0.7 L0.9,0.7 L0.9,0.8 L0.1,0.8 Z"), {{0.1, 0.75}, {0.9, 0.75}}, 1.0, 1.0});
    animation.length = 2.5;
    animation.penWidth = 0.2;
    return animation;
}

bool IsColour(Rgba pixel, Rgba colour) {
    return std::abs(pixel.r - colour.r) < 0.02 && std::abs(pixel.g - colour.g) < 0.02 &&
           std::abs(pixel.b - colour.b) < 0.02 && std::abs(pixel.a - colour.a) < 0.02;
}

}  // namespace

TEST(StrokeAnimationTest, FrameShowsWrittenGrowingAndWaitingStrokes) {
    StrokeAnimationStyle style;
    Canvas canvas(100, 100);
    canvas.SetBox(0, 0, 100);
    // Halfway through the second stroke.
    TwoBars().DrawFrame(canvas, 1.5, style);
    EXPECT_TRUE(IsColour(canvas.PixelAt(50, 25), style.ink)) << "the first bar is written";
    EXPECT_TRUE(IsColour(canvas.PixelAt(20, 75), style.active)) << "the second bar's start is growing";
    EXPECT_TRUE(IsColour(canvas.PixelAt(85, 75), style.shadow)) << "its end is not reached yet";
    EXPECT_EQ(canvas.PixelAt(50, 50).a, 0.0) << "nothing between the bars";
    // Past the end: everything written.
    TwoBars().DrawFrame(canvas, 99.0, style);
    EXPECT_TRUE(IsColour(canvas.PixelAt(85, 75), style.ink));
    // Before the start: only shadows.
    TwoBars().DrawFrame(canvas, 0.0, style);
    EXPECT_TRUE(IsColour(canvas.PixelAt(50, 25), style.shadow));
}

TEST(StrokeAnimationTest, JsonRoundTripKeepsTimingAndShape) {
    auto text = TwoBars().ToJson();
    auto back = StrokeAnimation::FromJson(text, "bars");
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(back->length, 2.5);
    EXPECT_DOUBLE_EQ(back->penWidth, 0.2);
    ASSERT_EQ(back->strokes.size(), 2u);
    EXPECT_DOUBLE_EQ(back->strokes[1].start, 1.0);
    EXPECT_EQ(back->strokes[1].median.back(), (Point{0.9, 0.75}));
    EXPECT_EQ(back->strokes[0].outline.elements.size(), 5u);
}

TEST(StrokeAnimationTest, BrokenTemplatesAreRefusedWithTheirName) {
    Engine::LogCapture capture;
    for (const char* text : {"not json", "{\"strokes\": []}", "{\"length\": 1, \"strokes\": [{\"outline\": \"M0\"}]}",
                             "{\"length\": 1, \"strokes\": [{\"outline\": \"M0,0Z\", \"median\": [[0,0]]}]}"}) {
        EXPECT_FALSE(StrokeAnimation::FromJson(text, "year4_anim7")) << text;
    }
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "year4_anim7"), 4u);
}

TEST(StrokeAnimationTest, PlayerDrawsFramesIntoTheAnimatorsImage) {
    StrokeAnimationPlayer player(TwoBars(), 200, 100);
    EXPECT_FLOAT_EQ(player.duration(), 2.5f);
    Engine::Image frame(200, 100);
    player.DrawFrame(2.5f, frame);
    // The box is the centred 100-pixel square: the first bar crosses its middle at row 25 from
    // the top, which is row 74 counted from the bottom as the image counts.
    Engine::Color32 ink = frame.GetPixel(100, 74);
    EXPECT_EQ(ink.r, 30);
    EXPECT_EQ(ink.a, 255);
    EXPECT_EQ(frame.GetPixel(20, 74).a, 0) << "left of the box stays clear";
    // A frame of another size is not touched.
    Engine::LogCapture capture;
    Engine::Image other(10, 10, Engine::Color32{1, 2, 3, 4});
    player.DrawFrame(1.0f, other);
    EXPECT_EQ(other.GetPixel(5, 5), (Engine::Color32{1, 2, 3, 4}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "10x10"));
}

TEST(CanvasTest, PngRoundTripKeepsPixels) {
    Canvas canvas(40, 30);
    canvas.FillRect(10, 5, 20, 10, Rgba::FromBytes(200, 40, 20));
    auto png = canvas.EncodePng();
    ASSERT_FALSE(png.empty());
    auto decoded = Canvas::DecodePng(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 40);
    EXPECT_TRUE(IsColour(decoded->PixelAt(15, 10), Rgba::FromBytes(200, 40, 20)));
    EXPECT_EQ(decoded->PixelAt(5, 5).a, 0.0);
    EXPECT_FALSE(Canvas::DecodePng(std::vector<uint8_t>{1, 2, 3}));
}

TEST(CanvasTest, GreyPicturesKeepTheirInkAndAlphaAndShrink) {
    Canvas grey(64, 64);
    grey.FillRect(0, 0, 32, 64, Rgba::FromBytes(30, 30, 30));
    grey.FillRect(32, 0, 32, 64, Rgba::FromBytes(30, 30, 30, 100));
    Canvas colour(64, 64);
    colour.FillRect(0, 0, 32, 64, Rgba::FromBytes(30, 30, 31));
    colour.FillRect(32, 0, 32, 64, Rgba::FromBytes(30, 30, 30, 100));
    auto greyPng = grey.EncodePng();
    auto decoded = Canvas::DecodePng(greyPng);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(IsColour(decoded->PixelAt(10, 10), Rgba::FromBytes(30, 30, 30)));
    EXPECT_NEAR(decoded->PixelAt(50, 10).a, 100 / 255.0, 0.01);
    EXPECT_NEAR(decoded->PixelAt(50, 10).r, 30 / 255.0, 0.02);
    EXPECT_LT(greyPng.size(), colour.EncodePng().size());
}
