#include "engine/assets/ZipExtract.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/assets/ZipWriter.h"
#include "tests/engine/storage/TempDir.h"

using Engine::ExtractZip;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Testing::ZipEntry;

namespace {

class ZipExtractTest : public ::testing::Test {
protected:
    Engine::Testing::TempDir dir;
    std::filesystem::path zip = dir / "data.zip";
    std::filesystem::path target = dir / "persistent";

    bool TargetIsEmpty() {
        return !std::filesystem::exists(target) || std::filesystem::is_empty(target);
    }
};

TEST_F(ZipExtractTest, UnpacksFoldersAndFilesOverWhatIsThere) {
    Engine::Testing::WriteZip(zip, {{"data_train/", "", S_IFDIR | 0755},
                                    {"data_train/hiragana/model", "MODEL"},
                                    {"data_train/kanji.dic", "NEW"},
                                    {"data_train/empty/", "", S_IFDIR | 0755}});
    ASSERT_TRUE(Engine::Files::WriteAtomic(target / "data_train" / "kanji.dic", std::string_view("OLD")));
    ASSERT_TRUE(ExtractZip(zip, target));
    EXPECT_EQ(Engine::Files::ReadText(target / "data_train" / "hiragana" / "model"), "MODEL");
    EXPECT_EQ(Engine::Files::ReadText(target / "data_train" / "kanji.dic"), "NEW");
    EXPECT_TRUE(std::filesystem::is_directory(target / "data_train" / "empty"));
}

struct RefusedEntry {
    const char* label;
    ZipEntry entry;
    const char* reason;
};

class ZipExtractRefusalTest : public ZipExtractTest, public ::testing::WithParamInterface<RefusedEntry> {};

TEST_P(ZipExtractRefusalTest, RefusesTheWholeArchiveAndWritesNothing) {
    const RefusedEntry& refused = GetParam();
    // A harmless entry first: it must not be written either.
    Engine::Testing::WriteZip(zip, {{"data_train/first.txt", "first"}, refused.entry});
    LogCapture capture;
    EXPECT_FALSE(ExtractZip(zip, target, "data_train/"));
    EXPECT_TRUE(TargetIsEmpty());
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/kd-absolute-escaped"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"" + refused.entry.name + "\""));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, refused.reason));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing was unpacked"));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ZipExtractRefusalTest,
    ::testing::Values(RefusedEntry{"ParentStep", {"../escaped", "x"}, "\"..\""},
                      RefusedEntry{"ParentStepInside", {"data_train/../../escaped", "x"}, "\"..\""},
                      RefusedEntry{"Absolute", {"/tmp/kd-absolute-escaped", "x"}, "absolute"},
                      RefusedEntry{"SymbolicLink", {"data_train/link", "/etc", S_IFLNK | 0777}, "symbolic link"},
                      RefusedEntry{"Fifo", {"data_train/pipe", "", S_IFIFO | 0644}, "neither a file nor a folder"},
                      // Files of the child's own beside the training data.
                      RefusedEntry{"ProgressFile", {"3_grade_progress.txt", "{}"}, "outside data_train/"},
                      RefusedEntry{"Preferences", {"preferences.sqlite3", "x"}, "outside data_train/"},
                      RefusedEntry{"NameTag", {"nametag_3.png", "x"}, "outside data_train/"},
                      RefusedEntry{"LookAlikeFolder", {"data_trainer/x", "x"}, "outside data_train/"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipExtractTest, ADamagedEntryWritesNothing) {
    Engine::Testing::WriteZip(zip, {{"a.txt", "fine"}, {"b.txt", "DAMAGE-ME-PLEASE"}});
    auto bytes = *Engine::Files::ReadBytes(zip);
    std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bytes[content.find("DAMAGE-ME")] ^= 0x01;
    ASSERT_TRUE(Engine::Files::WriteAtomic(zip, bytes));
    LogCapture capture;
    EXPECT_FALSE(ExtractZip(zip, target));
    EXPECT_TRUE(TargetIsEmpty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Could not read \"b.txt\""));
}

TEST_F(ZipExtractTest, AnEntryClaimingATerabyteIsRefusedUnread) {
    Engine::Testing::WriteZipClaimingSize(zip, "data_train/kanji.model", 1ull << 40);
    ASSERT_LT(std::filesystem::file_size(zip), 400u);
    LogCapture capture;
    EXPECT_FALSE(ExtractZip(zip, target));
    EXPECT_TRUE(TargetIsEmpty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing was unpacked"));
}

TEST_F(ZipExtractTest, EntriesClaimingTooMuchInAllAreRefused) {
    // Each entry is below the per-entry cap; together they are not.
    const std::string big(1 << 20, 'x');
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 300; ++i) entries.push_back({"data_train/part" + std::to_string(i), big});
    Engine::Testing::WriteZip(zip, entries);
    LogCapture capture;
    EXPECT_FALSE(ExtractZip(zip, target));
    EXPECT_TRUE(TargetIsEmpty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "bytes in all; nothing was unpacked"));
}

TEST_F(ZipExtractTest, MissingOrGarbageZipsFail) {
    ASSERT_TRUE(Engine::Files::WriteAtomic(dir / "garbage.zip", std::string_view("PK but not really")));
    for (const auto& path : {dir / "absent.zip", dir / "garbage.zip"}) {
        LogCapture capture;
        EXPECT_FALSE(ExtractZip(path, target));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "There's an error:\nCould not open the zip " + path.string()));
    }
    EXPECT_TRUE(TargetIsEmpty());
}

}  // namespace
