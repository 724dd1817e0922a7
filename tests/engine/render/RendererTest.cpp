#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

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

// A picture drawn again and again at another size, or in a tint, is prepared once for it: each
// frame shows the same thing as the first, drawn the general way; new pixels are seen at once.
TEST_F(RendererTest, APictureDrawnAgainScaledOrTintedLooksTheSameEachFrame) {
    Image stripes(40, 40, WHITE);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) stripes.SetPixel(x, y, BLUE);
    auto texture = Texture::FromImage(stripes, "stripes");
    ASSERT_TRUE(texture);
    struct Case {
        Rect rect;
        Color tint;
        Color32 left, right;
    };
    const Case cases[] = {
        {{100, 100, 200, 200}, Color::White(), BLUE, WHITE},                      // grown
        {{400, 100, 20, 20}, Color::White(), BLUE, WHITE},                        // shrunk
        {{600, 100, 40, 40}, ColorFromBytes(255, 0, 0), {0, 0, 0, 255}, RED},     // tinted: blue × red is black
        {{700, 100, 40, 40}, Color{1, 1, 1, 0.5f}, {128, 128, 255, 255}, WHITE},  // half see-through over white
    };
    for (int frameIndex = 0; frameIndex < 4; ++frameIndex) {
        if (frameIndex == 3) texture->SetImage(Image(40, 40, RED));
        renderer.BeginFrame(Color::White());
        for (const Case& c : cases) renderer.DrawRect(texture.get(), c.rect, c.tint);
        renderer.Present();
        auto frame = renderer.ReadFrame();
        ASSERT_TRUE(frame);
        for (const Case& c : cases) {
            const Color32 left = FramePixel(*frame, c.rect.x + c.rect.width * 0.2f, c.rect.y + c.rect.height * 0.5f);
            const Color32 right = FramePixel(*frame, c.rect.x + c.rect.width * 0.8f, c.rect.y + c.rect.height * 0.5f);
            Color32 wantLeft = c.left, wantRight = c.right;
            // Red everywhere, in the case's tint (red × red stays red).
            if (frameIndex == 3) wantLeft = wantRight = c.tint.a < 1 ? Color32{255, 128, 128, 255} : RED;
            for (auto [got, want] : {std::pair{left, wantLeft}, std::pair{right, wantRight}}) {
                EXPECT_NEAR(got.r, want.r, 2) << "frame " << frameIndex << " at " << c.rect.x;
                EXPECT_NEAR(got.g, want.g, 2) << "frame " << frameIndex << " at " << c.rect.x;
                EXPECT_NEAR(got.b, want.b, 2) << "frame " << frameIndex << " at " << c.rect.x;
            }
        }
    }
}

// Pictures wholly outside the clip, or off the screen, leave every pixel as it was.
TEST_F(RendererTest, PicturesOutsideTheClipOrTheScreenDrawNothing) {
    auto texture = Texture::FromImage(Image(10, 10, RED), "red");
    renderer.BeginFrame(Color::White());
    renderer.SetClipRect(Rect{0, 0, 100, 100});
    renderer.DrawRect(texture.get(), {200, 200, 50, 50}, Color::White());
    renderer.DrawRect(texture.get(), {90, 90, 50, 50}, Color::White());  // across the clip's corner
    renderer.SetClipRect(std::nullopt);
    renderer.DrawRect(texture.get(), {1700, 200, 50, 50}, Color::White());
    renderer.Present();
    auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(FramePixel(*frame, 95, 95), RED);
    EXPECT_EQ(FramePixel(*frame, 105, 105), WHITE);
    EXPECT_EQ(FramePixel(*frame, 220, 220), WHITE);
}

TEST_F(RendererTest, ADigestDrawsNothingAndTellsFramesThatDifferApart) {
    auto picture = Texture::FromImage(Image(4, 4, BLUE), "picture");
    auto digest = [&](Rect rect, Color color) {
        renderer.BeginDigest();
        renderer.BeginFrame(Color::White());
        renderer.DrawRect(nullptr, {0, 0, 100, 100}, Color{1, 0, 0, 1});
        renderer.DrawRect(picture.get(), rect, color);
        return renderer.EndDigest();
    };
    renderer.BeginFrame(Color::White());
    renderer.Present();
    const uint64_t framesBegun = renderer.framesBegun();
    const uint64_t first = digest({200, 200, 50, 50}, Color::White());
    EXPECT_EQ(renderer.framesBegun(), framesBegun) << "a digest begins no frame";
    EXPECT_EQ(FramePixel(*renderer.ReadFrame(), 50, 50), WHITE) << "a digest draws nothing";
    EXPECT_EQ(digest({200, 200, 50, 50}, Color::White()), first);

    EXPECT_NE(digest({201, 200, 50, 50}, Color::White()), first) << "moved";
    EXPECT_NE(digest({200, 200, 50, 50}, Color{1, 1, 1, 0.5f}), first) << "faded";
    picture->SetPixel(0, 0, RED);
    picture->Apply();
    EXPECT_NE(digest({200, 200, 50, 50}, Color::White()), first) << "the picture's pixels changed";
    const uint64_t repainted = digest({200, 200, 50, 50}, Color::White());
    renderer.Invalidate();
    EXPECT_NE(digest({200, 200, 50, 50}, Color::White()), repainted) << "the window lost its pixels";
}

// A picture at one texel per pixel is blended texel by texel over what is there, in runs that are
// opaque, see-through, or both (a run is 16 texels), and lands where it is put when the screen's
// edge or the clip cuts it.
TEST_F(RendererTest, APictureAtOneTexelPerPixelBlendsEachTexel) {
    constexpr Color32 GROUND{30, 60, 90, 255};
    constexpr int WIDTH = 50;
    // Texel x: opaque for 0–16, see-through for 17–33, then alphas that straddle a run's end.
    const std::array<uint8_t, 16> mixed{1, 64, 128, 200, 254, 255, 0, 17, 255, 255, 99, 0, 180, 2, 255, 77};
    auto alphaAt = [&](int x) -> uint8_t { return x < 17 ? 255 : x < 34 ? 0 : mixed[x - 34]; };
    Image picture(WIDTH, 2);
    for (int x = 0; x < WIDTH; ++x)
        for (int y = 0; y < 2; ++y)
            picture.SetPixel(x, y, Color32{static_cast<uint8_t>(5 * x), static_cast<uint8_t>(200 - 3 * x), 250, alphaAt(x)});
    auto texture = Texture::FromImage(picture, "runs");
    ASSERT_TRUE(texture);
    auto expect = [&](Color32 got, int x, const std::string& where) {
        const Color32 t = picture.GetPixel(x, 0);
        const float a = t.a / 255.0f;
        const Color32 want{static_cast<uint8_t>(std::lround(t.r * a + GROUND.r * (1 - a))),
                           static_cast<uint8_t>(std::lround(t.g * a + GROUND.g * (1 - a))),
                           static_cast<uint8_t>(std::lround(t.b * a + GROUND.b * (1 - a))), 255};
        EXPECT_NEAR(got.r, want.r, 1) << where << " texel " << x;
        EXPECT_NEAR(got.g, want.g, 1) << where << " texel " << x;
        EXPECT_NEAR(got.b, want.b, 1) << where << " texel " << x;
    };
    struct Case {
        const char* where;
        Rect rect;
        std::optional<Rect> clip;
        int firstShown;  // first texel inside the screen and the clip
    };
    const Case cases[] = {
        {"whole", {100, 100, WIDTH, 2}, std::nullopt, 0},
        {"over the screen's left edge", {-13, 200, WIDTH, 2}, std::nullopt, 13},
        {"cut by the clip", {300, 300, WIDTH, 2}, Rect{321, 0, 500, 1000}, 21},
    };
    for (int frameIndex = 0; frameIndex < 2; ++frameIndex) {
        renderer.BeginFrame(ColorFromBytes(GROUND.r, GROUND.g, GROUND.b));
        for (const Case& c : cases) {
            renderer.SetClipRect(c.clip);
            renderer.DrawRect(texture.get(), c.rect, Color::White());
        }
        renderer.SetClipRect(std::nullopt);
        renderer.Present();
        auto frame = renderer.ReadFrame();
        ASSERT_TRUE(frame);
        for (const Case& c : cases) {
            const int row = static_cast<int>(std::lround(c.rect.y));
            for (int x = 0; x < WIDTH; ++x) {
                const int px = static_cast<int>(std::lround(c.rect.x)) + x;
                if (px < 0) continue;
                const Color32 got = frame->GetPixel(px, row);
                if (x < c.firstShown) {
                    EXPECT_EQ(got, GROUND) << c.where << " texel " << x << " is cut";
                } else {
                    expect(got, x, c.where);
                }
            }
        }
    }
}
