#include "engine/storage/DataPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Log.h"
#include "tests/engine/storage/TempDir.h"

using Engine::DataPaths;

namespace {

class DataPathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        DataPaths::SetPersistentDataPath({});
        DataPaths::SetShippedDataPath({});
    }
    Engine::Testing::TempDir dir;
};

TEST_F(DataPathsTest, PersistentPathFollowsXdgThenHomeAndIsCreated) {
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    DataPaths::SetPersistentDataPath({});
    EXPECT_EQ(DataPaths::persistentDataPath(), dir / "xdg" / "kanji-drill");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "kanji-drill"));

    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    ::setenv("HOME", (dir / "home").c_str(), 1);
    DataPaths::SetPersistentDataPath({});
    EXPECT_EQ(DataPaths::persistentDataPath(), dir / "home" / ".local" / "share" / "kanji-drill");

    savedXdg.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(DataPathsTest, ShippedPathIsBesideTheExecutablesFolder) {
    auto executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(DataPaths::shippedDataPath(), executable.parent_path().parent_path() / "shipped");
}

TEST_F(DataPathsTest, CommandLineChoosesBothFolders) {
    auto data = (dir / "data").string();
    auto shipped = (dir / "shipped").string();
    std::string shippedOption = "--shipped-dir=" + shipped;
    const char* argv[] = {"kanji-drill", "--verbose", "--data-dir", data.c_str(), shippedOption.c_str()};
    EXPECT_TRUE(DataPaths::ApplyCommandLine(5, argv));
    EXPECT_EQ(DataPaths::persistentDataPath(), data);
    EXPECT_EQ(DataPaths::shippedDataPath(), shipped);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(DataPathsTest, AnOptionWithoutItsFolderIsReported) {
    Engine::LogCapture capture;
    const char* argv[] = {"kanji-drill", "--shipped-dir=", "--data-dir"};
    EXPECT_FALSE(DataPaths::ApplyCommandLine(3, argv));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "--data-dir needs a directory"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "--shipped-dir needs a directory"));
}

}  // namespace
