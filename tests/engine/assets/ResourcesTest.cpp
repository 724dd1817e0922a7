#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetRef.h"
#include "engine/assets/ResourceAssets.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DataPaths::SetShippedDataPath(dir / "shipped");
        Write("4_Grade/yomi_data.json", "[\"json\"]");
        Write("forced_candidates.json", "{}");
        Write("forced_candidates.txt", "text wins");
        Write("4_Grade/kanji_desc/grade4_large1.png", "PNG");
        Write("4_Grade/yomi_data_extra.json", "not this one");
        Engine::Files::WriteAtomic(dir / "secret.txt", std::string_view("outside"));
    }
    void TearDown() override { Engine::DataPaths::SetShippedDataPath({}); }
    void Write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "shipped" / "resources" / path, text));
    }
    Engine::Testing::TempDir dir;
};

TEST_F(ResourcesTest, FindsFilesByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("4_Grade/yomi_data"), "[\"json\"]");
    EXPECT_EQ(Resources::LoadText("forced_candidates"), "text wins");
    auto png = Resources::LoadBytes("4_Grade/kanji_desc/grade4_large1");
    EXPECT_EQ(png, (std::vector<uint8_t>{'P', 'N', 'G'}));
    EXPECT_TRUE(Resources::Exists("4_Grade/yomi_data"));
    EXPECT_FALSE(Resources::Exists("4_Grade/yomi"));
}

TEST_F(ResourcesTest, MissingResourcesWarnAndGiveNothing) {
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText("inacurate_kanji"), std::nullopt);
    EXPECT_EQ(Resources::LoadBytes("no_folder/x"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Resource \"inacurate_kanji\" not found"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Resource \"no_folder/x\" not found"));
}

TEST_F(ResourcesTest, PathsLeavingTheResourcesAreRefused) {
    for (std::string path : {"../../secret", "/etc/hostname", ""}) {
        LogCapture capture;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "refused")) << path;
    }
}

TEST_F(ResourcesTest, AResourcePictureIsDecodedOnUseSharedWhileHeldAndNotKept) {
    int decoded = 0;
    Engine::AssetDecoders::Register(Engine::AssetKind::Image, [&decoded](std::span<const uint8_t> bytes, std::string_view) {
        ++decoded;
        return Engine::DecodedAsset::Of(std::make_shared<std::string>(bytes.begin(), bytes.end()));
    });
    const std::string path = "4_Grade/kanji_desc/grade4_large1";
    Engine::AssetRef<std::string> handle(Engine::ResourceAssets::Shipped(), path, Engine::AssetKind::Image);
    ASSERT_TRUE(handle);
    EXPECT_EQ(decoded, 0);
    std::shared_ptr<std::string> shown = handle;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, "PNG");
    EXPECT_EQ(handle.Get(), shown);
    EXPECT_EQ(decoded, 1);
    std::weak_ptr<std::string> watch = shown;
    shown.reset();
    EXPECT_TRUE(watch.expired()) << "nothing keeps a resource picture nobody shows";
    EXPECT_EQ(*handle.Get(), "PNG");
    EXPECT_EQ(decoded, 2);
    EXPECT_FALSE((Engine::AssetRef<std::string>(Engine::ResourceAssets::Shipped(), "4_Grade/none", Engine::AssetKind::Image)));
    Engine::AssetDecoders::Register(Engine::AssetKind::Image, nullptr);
}

}  // namespace
