#include <gtest/gtest.h>

#include <SDL.h>

#include <array>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void Open(int width = 1600, int height = 1000) {
        RendererOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(renderer.Open(options));
    }
    void SetUp() override { Open(); }

    // Pixel of the frame at a canvas point (bottom-left origin).
    Color32 FramePixel(const Image& frame, float x, float y) {
        Vector2 s = renderer.CanvasToScreen({x, y});
        return frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    Renderer renderer;
};

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 WHITE{255, 255, 255, 255};

}  // namespace

TEST_F(RendererTest, FilledRectLandsWhereTheCanvasSaysWithYUp) {
    renderer.BeginFrame(Color::White());
    renderer.DrawRect(nullptr, {100, 50, 200, 100}, ColorFromBytes(255, 0, 0));
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 1600);
    ASSERT_EQ(frame->height(), 1000);
    EXPECT_EQ(frame->GetPixel(150, 60), RED);
    EXPECT_EQ(frame->GetPixel(299, 149), RED);
    EXPECT_EQ(frame->GetPixel(150, 160), WHITE);
    EXPECT_EQ(frame->GetPixel(90, 60), WHITE);
    // Stored top row first: the rectangle is near the bottom of the stored rows.
    EXPECT_EQ(frame->data()[(1000 - 1 - 60) * frame->pitch() + 150 * 4], 255);
}

TEST_F(RendererTest, CanvasIsLetterboxedIntoOtherSizes) {
    renderer.Close();
    Open(800, 800);
    EXPECT_FLOAT_EQ(renderer.canvasScale(), 0.5f);
    Vector2 origin = renderer.CanvasToScreen({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 0.0f);
    EXPECT_FLOAT_EQ(origin.y, 150.0f);  // (800 - 500) / 2 below the canvas
    Vector2 back = renderer.ScreenToCanvas({400, 400});
    EXPECT_FLOAT_EQ(back.x, 800.0f);
    EXPECT_FLOAT_EQ(back.y, 500.0f);
    EXPECT_FLOAT_EQ(CanvasSpace::Main().scaleFactor, 0.5f);
    EXPECT_EQ(CanvasSpace::Main().offset, (Vector2{0, 150}));

    renderer.BeginFrame(Color::White());
    renderer.DrawRect(nullptr, {0, 0, 1600, 1000}, ColorFromBytes(0, 0, 255));
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixel(400, 400), BLUE);
    EXPECT_EQ(frame->GetPixel(400, 100), (Color32{0, 0, 0, 255}));  // bar below the canvas
    EXPECT_EQ(frame->GetPixel(400, 700), (Color32{0, 0, 0, 255}));  // bar above
}

TEST_F(RendererTest, TexturedQuadIsTintedAndRotatedAboutItsPivot) {
    Image picture(4, 4, WHITE);
    auto texture = Texture::FromImage(picture, "white");
    ASSERT_TRUE(texture);
    renderer.BeginFrame(Color::Black());
    // A 400×40 bar turned 90° about its left end stands upright at x ≈ 800.
    const Rect bar{800, 500, 400, 40};
    renderer.DrawQuad(texture.get(), RenderQuad::Rotated(bar, {800, 520}, 90), ColorFromBytes(255, 0, 0));
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 800, 800), RED);
    EXPECT_EQ(FramePixel(*frame, 1000, 520), (Color32{0, 0, 0, 255}));
}

TEST_F(RendererTest, ClipPolygonCutsTheQuad) {
    renderer.BeginFrame(Color::Black());
    // Keep only the lower-left triangle of the square.
    const std::array<Vector2, 3> clip{{{100, 100}, {300, 100}, {100, 300}}};
    renderer.DrawQuadClipped(nullptr, RenderQuad::FromRect({100, 100, 200, 200}), Color::White(), {}, clip);
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 130, 130), WHITE);
    EXPECT_EQ(FramePixel(*frame, 270, 270), (Color32{0, 0, 0, 255}));
}

TEST_F(RendererTest, PolylineDrawsAThickStroke) {
    renderer.BeginFrame(Color::Black());
    const std::array<Vector2, 3> points{{{100, 100}, {400, 100}, {400, 400}}};
    renderer.DrawPolyline(points, 20, Color::White());
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 250, 105), WHITE);
    EXPECT_EQ(FramePixel(*frame, 405, 250), WHITE);
    EXPECT_EQ(FramePixel(*frame, 250, 130), (Color32{0, 0, 0, 255}));
}

TEST_F(RendererTest, RenderTargetHoldsWhatWasDrawnIntoIt) {
    auto target = Texture::CreateTarget(64, 32, "target");
    ASSERT_TRUE(target);
    ASSERT_TRUE(renderer.PushTarget(target.get()));
    renderer.DrawRect(nullptr, {0, 0, 32, 16}, ColorFromBytes(0, 0, 255));
    renderer.PopTarget();
    auto pixels = target->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->GetPixel(5, 5), BLUE);
    EXPECT_EQ(pixels->GetPixel(50, 25).a, 0);

    // The target then draws like any picture.
    renderer.BeginFrame(Color::Black());
    renderer.DrawRect(target.get(), {0, 0, 64, 32}, Color::White());
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 5, 5), BLUE);
}

TEST_F(RendererTest, PicturesOutliveTheRendererAndComeBackOnTheNextOne) {
    renderer.Close();
    // Made and edited with no renderer open: the pixels wait for one.
    auto texture = Texture::FromImage(Image(2, 2, WHITE), "kept");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->sdl(), nullptr);
    texture->SetPixel(0, 0, BLUE);
    texture->Apply();

    Open();
    EXPECT_NE(texture->sdl(), nullptr);
    renderer.Close();
    EXPECT_EQ(texture->GetPixel(0, 0), BLUE);

    Open();
    renderer.BeginFrame(Color::Black());
    renderer.DrawRect(texture.get(), {0, 0, 100, 100}, Color::White());
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 20, 20), BLUE);
    EXPECT_EQ(FramePixel(*frame, 80, 80), WHITE);
}

TEST_F(RendererTest, ClipPolygonCutsEverythingUntilCleared) {
    renderer.BeginFrame(Color::Black());
    const std::array<Vector2, 4> diamond{{{500, 300}, {700, 500}, {500, 700}, {300, 500}}};
    renderer.SetClipPolygon(diamond);
    renderer.DrawRect(nullptr, {0, 0, 1600, 1000}, Color::White());   // a fill
    const std::array<Vector2, 2> line{{{300, 320}, {700, 320}}};
    renderer.DrawPolyline(line, 10, ColorFromBytes(255, 0, 0));        // a strip
    renderer.SetClipPolygon({});
    renderer.DrawRect(nullptr, {1000, 100, 100, 100}, Color::White());  // after clearing
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 500, 500), WHITE);
    EXPECT_EQ(FramePixel(*frame, 320, 320), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(FramePixel(*frame, 500, 320), RED);
    EXPECT_EQ(FramePixel(*frame, 350, 321), (Color32{0, 0, 0, 255}));  // the line outside the diamond
    EXPECT_EQ(FramePixel(*frame, 1050, 150), WHITE);
}

TEST(RendererFallbackTest, NoDisplayFallsBackToHeadlessWithAMessage) {
    // The test environment has SDL's dummy video driver, which shows nothing.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    LogCapture log;
    Renderer renderer;
    RendererOptions options;
    options.headless = false;
    ASSERT_TRUE(renderer.Open(options));
    EXPECT_TRUE(renderer.headless());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "running headless instead"));
    EXPECT_EQ(renderer.screenWidth(), 1600);
    renderer.Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A rotated, masked picture (the turning page's shadow) is drawn with its own texels, blended
// over what lies under it, only inside the mask.
TEST_F(RendererTest, AMaskedTurnedPictureBlendsItsTexelsInsideTheMask) {
    Image ramp(2, 1);
    ramp.SetPixel(0, 0, Color32{0, 0, 0, 255});
    ramp.SetPixel(1, 0, Color32{0, 0, 0, 0});
    auto texture = Texture::FromImage(ramp, "ramp");
    renderer.BeginFrame(Color::White());
    const std::array<Vector2, 4> mask{{{0, 0}, {1600, 0}, {1600, 500}, {0, 500}}};
    renderer.SetClipPolygon(mask);
    // 200 × 800 turned a little: its left half is black, its right half lets the white through.
    renderer.DrawQuad(texture.get(), RenderQuad::Rotated({700, 100, 200, 800}, {800, 500}, 1.0f), Color::White());
    renderer.SetClipPolygon({});
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 750, 300), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(FramePixel(*frame, 850, 300), WHITE);
    EXPECT_EQ(FramePixel(*frame, 750, 700), WHITE) << "outside the mask";
    EXPECT_EQ(FramePixel(*frame, 650, 300), WHITE) << "outside the picture";
}

// The screen read back is opaque even where blending left less than full alpha behind.
TEST_F(RendererTest, TheFrameReadBackIsOpaque) {
    renderer.BeginFrame(Color::White());
    renderer.DrawRect(nullptr, {100, 100, 200, 200}, Color{0, 0, 1, 0.5f});
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    const Color32 mixed = FramePixel(*frame, 200, 200);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.b, 255);
}

// A picture over shared pixels shows them without a copy; writing to it copies them first, so
// the other holders keep theirs.
TEST(TextureTest, SharedPixelsAreCopiedOnTheFirstWrite) {
    auto shared = std::make_shared<const Image>(2, 2, Color32{1, 2, 3, 255});
    auto texture = Texture::FromShared(shared, "shared");
    ASSERT_TRUE(texture);
    const Texture& reader = *texture;
    EXPECT_EQ(reader.pixels(), shared.get());
    texture->SetPixel(0, 0, Color32{9, 9, 9, 255});
    EXPECT_EQ(shared->GetPixel(0, 0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(texture->GetPixel(0, 0), (Color32{9, 9, 9, 255}));
    EXPECT_EQ(Texture::FromShared(nullptr, "none"), nullptr);
}
