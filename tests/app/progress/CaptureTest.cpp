#include <gtest/gtest.h>

#include "app/progress/ScreenCapture.h"
#include "app/progress/SaveDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

using Engine::Color32;
using Engine::Image;
using Tarvesk::Omblen::Stelvane::Screenshot::Capture;
using Tarvesk::Omblen::Stelvane::Screenshot::ScreenCapture;
using Tarvesk::Omblen::Stelvane::Screenshot::ScreenshotHandler;

namespace {

TEST(ScreenshotHandler, OnlyNearBlackPixelsSurviveTheCutOut) {
    // 4/255 is below the threshold (ink); 5/255 is just above it (background).
    Image screen(3, 2, Color32{255, 255, 255, 255});
    screen.SetPixel(1, 1, Color32{4, 4, 4, 255});
    screen.SetPixel(2, 1, Color32{5, 0, 0, 255});
    Image cut = ScreenshotHandler::CutOutInk(screen, 1, 1, 2, 1);
    ASSERT_EQ(cut.width(), 2);
    ASSERT_EQ(cut.height(), 1);
    EXPECT_EQ(cut.GetPixel(0, 0).r, 4);
    EXPECT_EQ(cut.GetPixel(0, 0).a, 255);
    EXPECT_EQ(cut.GetPixel(1, 0).a, 0);
    EXPECT_EQ(cut.GetPixel(1, 0).r, 0);
}

TEST(ScreenshotHandler, AnAreaReachingPastTheScreenIsTransparentThere) {
    Image screen(4, 3, Color32{0, 0, 0, 255});
    screen.SetPixel(0, 0, Color32{1, 2, 3, 255});
    screen.SetPixel(3, 2, Color32{200, 200, 200, 255});
    Image cut = ScreenshotHandler::CutOutInk(screen, -1, -1, 6, 5);
    ASSERT_EQ(cut.width(), 6);
    ASSERT_EQ(cut.height(), 5);
    EXPECT_EQ(cut.GetPixel(1, 1), (Color32{1, 2, 3, 255}));   // the screen's corner, one in
    EXPECT_EQ(cut.GetPixel(4, 3), (Color32{0, 0, 0, 0}));     // background
    EXPECT_EQ(cut.GetPixel(2, 2), (Color32{0, 0, 0, 255}));   // ink
    for (auto [x, y] : {std::pair{0, 0}, std::pair{5, 4}, std::pair{0, 4}, std::pair{5, 0}, std::pair{3, 0}})
        EXPECT_EQ(cut.GetPixel(x, y), (Color32{0, 0, 0, 0})) << x << "," << y;
}

class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::PreferencesStore::SetDefaultFile(_dir / "preferences.sqlite3");
        Tarvesk::Omblen::Stelvane::Utilities::SaveData::SaveDataManager::RegisterTemplate();
        ASSERT_TRUE(_renderer.Open({.headless = true, .width = 160, .height = 100}));
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Render, [this] {
            _renderer.BeginFrame(Engine::Color::White());
            _renderer.DrawRect(nullptr, {100, 100, 200, 200}, Engine::Color::Black());
            _renderer.Present();
        });
    }
    void TearDown() override {
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Render, {});
        Engine::FrameLoop::Reset();
    }

    Engine::GameObject* Marker(const char* name, Engine::Vector2 position) {
        Engine::GameObject* marker = Engine::GameObject::Create(name);
        marker->transform().SetPosition(position);
        return marker;
    }

    Engine::Testing::TempDir _dir;
    Engine::Renderer _renderer;
};

TEST_F(CaptureTest, WritingAreaSizesRoundHalvesToEven) {
    Engine::CanvasSpace::Main() = {1.0f, {0.0f, 0.0f}};
    auto* handler = Engine::GameObject::Create("Handler")->AddComponent<ScreenshotHandler>();
    handler->endBottomLeft = Marker("bottom", {100.5f, 10.0f});
    handler->endTopRight = Marker("top", {301.0f, 60.5f});
    EXPECT_EQ(handler->MeasureArea().width, 200);
    EXPECT_EQ(handler->MeasureArea().height, 50);
    handler->endTopRight->transform().SetPosition({302.0f, 61.5f});
    EXPECT_EQ(handler->MeasureArea().width, 202);
    EXPECT_EQ(handler->MeasureArea().height, 52);
    // Measured once, then read from the store.
    EXPECT_EQ(handler->GetTextureSize(), std::make_pair(202.0f, 52.0f));
    handler->endTopRight->transform().SetPosition({400.0f, 100.0f});
    EXPECT_EQ(handler->GetTextureSize(), std::make_pair(202.0f, 52.0f));
}

TEST_F(CaptureTest, TwoRequestsInOneFrameShareOneCaptureAndRegisteredHandlersSeeIt) {
    auto* capture = Engine::GameObject::Create("Capture")->AddComponent<ScreenCapture>();
    std::vector<Capture> registered, first, second;
    capture->OnDoneCapture += [&](Capture image) { registered.push_back(image); };
    capture->TakeScreenShoot([&](Capture image) { first.push_back(image); }, false);
    capture->TakeScreenShoot([&](Capture image) { second.push_back(image); }, false);
    Engine::FrameLoop::StepFrames(3);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0], second[0]);
    EXPECT_EQ(registered.size(), 1u);
    EXPECT_EQ(first[0]->width(), 160);
    // A request with no callback still captures for the registered handlers.
    capture->TakeScreenShoot({}, false);
    Engine::FrameLoop::StepFrames(3);
    EXPECT_EQ(registered.size(), 2u);
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(CaptureTest, TheHandlerHandsOnTheInkOfTheWritingAreaAndShowsTheHiddenObjectsAgain) {
    Engine::GameObject* object = Engine::GameObject::Create("Handler");
    auto* handler = object->AddComponent<ScreenshotHandler>();
    handler->screenCapture = object->AddComponent<ScreenCapture>();
    // The renderer draws the canvas at a tenth of its size: canvas 50–350 is screen 5–35.
    handler->endBottomLeft = Marker("bottom", {50.0f, 50.0f});
    handler->endTopRight = Marker("top", {350.0f, 350.0f});
    Engine::GameObject* hidden = Engine::GameObject::Create("Buttons");
    handler->willBeDisabledObjects = {hidden};
    std::vector<Capture> crops;
    handler->OnDoneCrop += [&](Capture image) {
        EXPECT_FALSE(hidden->activeSelf()) << "hidden while the picture is taken";
        crops.push_back(image);
    };
    handler->TakeScreenShot();
    Engine::FrameLoop::StepFrames(3);
    ASSERT_EQ(crops.size(), 1u);
    EXPECT_TRUE(hidden->activeSelf());
    const Image& ink = *crops[0];
    ASSERT_EQ(ink.width(), 30);
    // The black square covers screen 10–30: inside it ink, outside transparent.
    EXPECT_EQ(ink.GetPixel(15, 15).a, 255);
    EXPECT_EQ(ink.GetPixel(15, 15).r, 0);
    EXPECT_EQ(ink.GetPixel(1, 1).a, 0);
}

// The screen capture lives on after a scene's handler has gone; the picture it takes then is
// handed to nobody.
TEST_F(CaptureTest, AHandlerDestroyedBeforeThePictureIsTakenIsNotCalled) {
    auto* capture = Engine::GameObject::Create("Capture")->AddComponent<ScreenCapture>();
    std::vector<Capture> taken;
    capture->OnDoneCapture += [&](Capture image) { taken.push_back(image); };
    Engine::GameObject* object = Engine::GameObject::Create("Handler");
    auto* handler = object->AddComponent<ScreenshotHandler>();
    handler->screenCapture = capture;
    handler->endBottomLeft = Marker("bottom", {50.0f, 50.0f});
    handler->endTopRight = Marker("top", {350.0f, 350.0f});
    handler->TakeScreenShot();
    Engine::Object::Destroy(object);
    Engine::FrameLoop::StepFrames(3);
    EXPECT_EQ(taken.size(), 1u);
}

}  // namespace
