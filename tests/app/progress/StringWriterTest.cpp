#include "app/progress/StringWriter.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using Tarvesk::Omblen::Stelvane::Testing::ProgressFixture;
using Tarvesk::Omblen::Stelvane::Utilities::StringWriter;

class StringWriterTest : public ProgressFixture {};

TEST_F(StringWriterTest, WritesAndReadsWholeTexts) {
    const std::string path = (dir / "sub" / "text.txt").string();
    ASSERT_TRUE(StringWriter::WriteToFile("一右雨\n", path));
    EXPECT_EQ(StringWriter::ReadFromFile(path), "一右雨\n");
    ASSERT_TRUE(StringWriter::WriteToFile("", path));
    EXPECT_EQ(StringWriter::ReadFromFile(path), "");
}

TEST_F(StringWriterTest, AnEmptyPathGivesNothingAndAMissingFileTheEmptyText) {
    Engine::LogCapture capture;
    EXPECT_EQ(StringWriter::ReadFromFile(""), std::nullopt);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Invalid path name"));
    EXPECT_EQ(StringWriter::ReadFromFile((dir / "missing.txt").string()), "");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "There's an error:\n"));
}

TEST_F(StringWriterTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    const std::string path = (dir / "text.txt").string();
    ASSERT_TRUE(StringWriter::WriteToFile("old", path));
    std::filesystem::create_directory(dir / "in-the-way");
    Engine::LogCapture capture;
    EXPECT_FALSE(StringWriter::WriteToFile("new", (dir / "in-the-way").string()));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "There's an error:\n"));
    EXPECT_EQ(StringWriter::ReadFromFile(path), "old");
}

}  // namespace
