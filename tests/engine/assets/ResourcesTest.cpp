#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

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

}  // namespace
