#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "tests/engine/storage/TempDir.h"

namespace Files = Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

constexpr std::string_view ERROR_PREFIX = "There's an error:\n";

class FilesTest : public ::testing::Test {
protected:
    Engine::Testing::TempDir dir;

    size_t FilesIn(const std::filesystem::path& folder) {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(FilesTest, WritesCreateFoldersAndReplaceWholeFiles) {
    auto file = dir / "a" / "b" / "3_grade_progress.txt";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("first version, rather long")));
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("second")));
    EXPECT_EQ(Files::ReadText(file), "second");
    const std::vector<uint8_t> bytes = {0x89, 'P', 'N', 'G', 0, 0xff};
    ASSERT_TRUE(Files::WriteAtomic(dir / "kanji.png", bytes));
    EXPECT_EQ(Files::ReadBytes(dir / "kanji.png"), bytes);
    ASSERT_TRUE(Files::WriteAtomic(dir / "empty", std::string_view()));
    EXPECT_EQ(Files::ReadText(dir / "empty"), "");
    EXPECT_EQ(FilesIn(file.parent_path()), 1u) << "no temporary left behind";
}

TEST_F(FilesTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    // Forked without exec, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    auto file = dir / "origin_variant_kanji.json";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("{\"old\":true}")));
    EXPECT_EXIT(
        {
            Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(9); });
            Files::WriteAtomic(file, std::string(100000, 'n'));
        },
        ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(Files::ReadText(file), "{\"old\":true}");
    EXPECT_EQ(FilesIn(dir.path()), 2u) << "the child reached the rename and left its temporary";
}

TEST_F(FilesTest, AFailedWriteKeepsWhatWasThereAndCleansUp) {
    // A folder where the file should go: the rename fails after the temporary was written.
    std::filesystem::create_directories(dir / "taken" / "child");
    LogCapture capture;
    EXPECT_FALSE(Files::WriteAtomic(dir / "taken", std::string_view("data")));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, ERROR_PREFIX));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, (dir / "taken").string()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken" / "child"));
    EXPECT_EQ(FilesIn(dir.path()), 1u) << "the temporary was removed";

    // A file where a parent folder should be.
    ASSERT_TRUE(Files::WriteAtomic(dir / "plain", std::string_view("keep")));
    EXPECT_FALSE(Files::WriteAtomic(dir / "plain" / "below.txt", std::string_view("x")));
    EXPECT_EQ(Files::ReadText(dir / "plain"), "keep");
}

TEST_F(FilesTest, ReadingWhatIsNotAFileLogsAndGivesNothing) {
    std::filesystem::create_directories(dir / "folder");
    for (const auto& path : {dir / "missing.txt", dir / "folder"}) {
        LogCapture capture;
        EXPECT_EQ(Files::ReadBytes(path), std::nullopt);
        EXPECT_EQ(Files::ReadText(path), std::nullopt);
        ASSERT_EQ(capture.entries().size(), 2u);
        EXPECT_TRUE(capture.entries()[0].message.starts_with(ERROR_PREFIX)) << capture.entries()[0].message;
        EXPECT_NE(capture.entries()[0].message.find(path.string()), std::string::npos);
    }
}

TEST_F(FilesTest, ExistsDeleteAndMove) {
    auto file = dir / "data.zip";
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file)) << "deleting what is not there succeeds";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("zip")));
    EXPECT_TRUE(Files::Exists(file));

    ASSERT_TRUE(Files::WriteAtomic(dir / "to" / "target", std::string_view("old")));
    EXPECT_TRUE(Files::Move(file, dir / "to" / "target"));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_EQ(Files::ReadText(dir / "to" / "target"), "zip");

    LogCapture capture;
    EXPECT_FALSE(Files::Move(file, dir / "elsewhere"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, ERROR_PREFIX));
    EXPECT_TRUE(Files::Delete(dir / "to" / "target"));
    EXPECT_FALSE(Files::Exists(dir / "to" / "target"));
}

}  // namespace
