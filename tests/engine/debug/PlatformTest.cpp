#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDecoders.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeOptions options;
        options.headless = true;
        ASSERT_TRUE(Runtime::Start(options));
    }
    void TearDown() override { Runtime::Shutdown(); }
};

TEST_F(PlatformTest, HeadlessRuntimeDrawsAtTheCanvasSize) {
    EXPECT_TRUE(Runtime::headless());
    ASSERT_NE(Renderer::instance(), nullptr);
    EXPECT_EQ(Renderer::instance()->screenWidth(), 1600);
    EXPECT_EQ(Renderer::instance()->screenHeight(), 1000);
    EXPECT_FLOAT_EQ(Renderer::instance()->canvasScale(), 1.0f);
}

TEST_F(PlatformTest, ArchivePicturesAndSoundsDecodeThroughTheRegisteredDecoders) {
    const std::vector<uint8_t> png = Image(3, 2, {9, 8, 7, 255}).EncodePng();
    auto picture = AssetDecoders::Decode(AssetKind::Image, png, "4_kanji_12").As<Texture>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 3);
    EXPECT_EQ(picture->name(), "4_kanji_12");
    EXPECT_EQ(picture->GetPixel(2, 1), (Color32{9, 8, 7, 255}));

    LogCapture log;
    const std::vector<uint8_t> junk{1, 2, 3};
    EXPECT_FALSE(AssetDecoders::Decode(AssetKind::Image, junk, "broken_picture").value);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken_picture"));
    EXPECT_FALSE(AssetDecoders::Decode(AssetKind::Clip, junk, "broken_voice").value);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken_voice"));
}

TEST_F(PlatformTest, OnlyWebAndMailLinksAreOpened) {
    LogCapture log;
    EXPECT_TRUE(Platform::OpenURL("https://example.org/privacy"));
    EXPECT_EQ(Platform::lastOpenedUrl(), "https://example.org/privacy");
    EXPECT_TRUE(Platform::OpenURL("MAILTO:someone@example.org"));
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "", "https://a\nb"}) {
        EXPECT_FALSE(Platform::OpenURL(refused)) << refused;
    }
    EXPECT_EQ(Platform::lastOpenedUrl(), "MAILTO:someone@example.org");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///etc/passwd"));
}

TEST_F(PlatformTest, QuitEndsTheLoopAndFullScreenNeedsAWindow) {
    Platform::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    Application::ClearQuitRequest();
    EXPECT_FALSE(Platform::SetFullscreen(true));
}

TEST(PlatformPathTest, FindsAProgramOnlyInTheFoldersOfThePath) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kd-platform-path-test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "bin");
    const std::filesystem::path program = folder / "bin" / "opener";
    std::ofstream(program) << "#!/bin/sh\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    std::ofstream(folder / "bin" / "plain") << "text";
    const std::string bin = (folder / "bin").string();
    EXPECT_TRUE(Platform::IsOnPath("opener", bin));
    EXPECT_TRUE(Platform::IsOnPath("opener", "/nowhere::" + bin + ":"));
    EXPECT_FALSE(Platform::IsOnPath("opener", "/nowhere"));
    EXPECT_FALSE(Platform::IsOnPath("opener", ""));
    EXPECT_FALSE(Platform::IsOnPath("plain", bin)) << "not executable";
    std::filesystem::remove_all(folder);
}
