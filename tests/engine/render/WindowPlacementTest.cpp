// The canvas in a real window (run under Xvfb on a 4:3 screen, 1024 × 768): letterboxed into
// whatever size the window has, also when the size changed with no event seen yet.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/Renderer.h"

using namespace Engine;

namespace {

constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 BAR{0, 0, 0, 255};

class WindowPlacementTest : public ::testing::Test {
protected:
    void Open(bool fullscreen) {
        RendererOptions options;
        options.fullscreen = fullscreen;
        options.vsync = false;
        ASSERT_TRUE(renderer.Open(options));
        ASSERT_FALSE(renderer.headless()) << "no window could be opened: " << SDL_GetError();
    }
    // A frame of the whole canvas in blue; the frame as it goes to the window.
    Image DrawCanvas() {
        renderer.BeginFrame(Color::White());
        renderer.DrawRect(nullptr, {0, 0, Renderer::CANVAS_WIDTH, Renderer::CANVAS_HEIGHT}, ColorFromBytes(0, 0, 255));
        renderer.Present();
        std::optional<Image> frame = renderer.ReadFrame();
        EXPECT_TRUE(frame);
        return frame ? *frame : Image(1, 1);
    }
    // Lets the display settle: events pumped (not handed to the renderer) and a little time.
    static void Settle() {
        for (int i = 0; i < 20; ++i) {
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            SDL_Delay(10);
        }
    }
    void TearDown() override { renderer.Close(); }

    Renderer renderer;
};

}  // namespace

TEST_F(WindowPlacementTest, AResizedWindowKeepsTheCanvasShapeWithBars) {
    Open(false);
    struct Case {
        int width;
        int height;
        float scale;
        float offsetX;
        float offsetY;
    };
    // Square, tall and wide windows: the canvas keeps 16:10, centred, bars on the free sides.
    for (const Case c : {Case{800, 800, 0.5f, 0.0f, 150.0f}, Case{600, 900, 0.375f, 0.0f, 262.5f},
                         Case{1000, 400, 0.4f, 180.0f, 0.0f}}) {
        SDL_SetWindowSize(renderer.window(), c.width, c.height);
        Settle();
        const Image frame = DrawCanvas();
        ASSERT_EQ(renderer.screenWidth(), c.width);
        ASSERT_EQ(renderer.screenHeight(), c.height);
        ASSERT_EQ(frame.width(), c.width);
        ASSERT_EQ(frame.height(), c.height);
        EXPECT_FLOAT_EQ(renderer.canvasScale(), c.scale) << c.width << "x" << c.height;
        const Vector2 origin = renderer.CanvasToScreen({0, 0});
        EXPECT_FLOAT_EQ(origin.x, c.offsetX);
        EXPECT_FLOAT_EQ(origin.y, c.offsetY);
        EXPECT_EQ(frame.GetPixel(c.width / 2, c.height / 2), BLUE);
        if (c.offsetY > 0) {
            EXPECT_EQ(frame.GetPixel(c.width / 2, 2), BAR);
            EXPECT_EQ(frame.GetPixel(c.width / 2, c.height - 3), BAR);
        }
        if (c.offsetX > 0) {
            EXPECT_EQ(frame.GetPixel(2, c.height / 2), BAR);
            EXPECT_EQ(frame.GetPixel(c.width - 3, c.height / 2), BAR);
        }
    }
}

TEST_F(WindowPlacementTest, FullScreenOnA4To3ScreenShowsTheWholeCanvas) {
    Open(true);
    Settle();
    const Image frame = DrawCanvas();
    // The whole 1024 × 768 screen: the canvas at 0.64 with 64 px bars above and below, nothing cut off.
    ASSERT_EQ(renderer.screenWidth(), 1024);
    ASSERT_EQ(renderer.screenHeight(), 768);
    EXPECT_FLOAT_EQ(renderer.canvasScale(), 0.64f);
    EXPECT_EQ(renderer.CanvasToScreen({0, 0}), (Vector2{0, 64}));
    EXPECT_EQ(frame.GetPixel(512, 384), BLUE);
    EXPECT_EQ(frame.GetPixel(512, 66), BLUE);
    EXPECT_EQ(frame.GetPixel(512, 62), BAR);
    EXPECT_EQ(frame.GetPixel(512, 705), BAR);
}

TEST_F(WindowPlacementTest, AFrameRedrawnInPartIsTheWholeFrame) {
    Open(false);
    SDL_SetWindowSize(renderer.window(), 800, 800);
    Settle();
    // A translucent cover over everything (drawn twice it would darken), a fixed block, a block
    // that moves and a line that grows.
    auto scene = [this](float x) {
        renderer.DrawRect(nullptr, {0, 0, 1600, 1000}, Color{0.2f, 0.4f, 0.9f, 0.5f});
        renderer.DrawRect(nullptr, {1200, 700, 200, 200}, ColorFromBytes(255, 0, 0));
        renderer.DrawRect(nullptr, {x, 300, 120, 120}, ColorFromBytes(0, 160, 0));
        const std::array<Vector2, 3> line{Vector2{200, 100}, Vector2{400, 150}, Vector2{x, 200}};
        renderer.DrawPolyline(line, 12.0f, ColorFromBytes(20, 20, 20));
    };
    auto changedFrame = [&](float x) {
        renderer.BeginDigest();
        renderer.BeginFrame(Color::White());
        scene(x);
        renderer.EndDigest();
        renderer.BeginChangedFrame(Color::White());
        scene(x);
        renderer.Present();
        return *renderer.ReadFrame();
    };
    changedFrame(100);
    EXPECT_FALSE(renderer.redrawnArea()) << "the first frame is drawn whole";
    const Image part = changedFrame(500);
    ASSERT_TRUE(renderer.redrawnArea()) << "the second frame redraws only what moved";
    EXPECT_LT(renderer.redrawnArea()->w, 400);
    renderer.BeginFrame(Color::White());
    scene(500);
    renderer.Present();
    const Image whole = *renderer.ReadFrame();
    ASSERT_EQ(part.width(), whole.width());
    int different = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) different += part.GetPixel(x, y) != whole.GetPixel(x, y);
    EXPECT_EQ(different, 0);
}
