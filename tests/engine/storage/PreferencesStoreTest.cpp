#include "engine/storage/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/engine/storage/TempDir.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PreferencesStore;

namespace {

class PreferencesStoreTest : public ::testing::Test {
protected:
    Engine::Testing::TempDir dir;
    std::filesystem::path file = dir / "prefs" / "preferences.sqlite3";
};

TEST_F(PreferencesStoreTest, EveryTypeSurvivesReopening) {
    const std::string awkwardKey = "exam'); DROP TABLE preferences; --";
    {
        PreferencesStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.SetInt("qavelo-clear3_0_1_4", -7));
        EXPECT_TRUE(store.SetFloat("music_bgm", 0.25f));
        EXPECT_TRUE(store.SetString("lesson_date:3_0_1", "2026/12/23"));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetString("kana", "ひらがな\n\"quoted\""));
        EXPECT_TRUE(store.SetInt(awkwardKey, 5));
        EXPECT_TRUE(store.SetInt("overwritten", 1));
        EXPECT_TRUE(store.SetString("overwritten", "now a string"));
    }
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("qavelo-clear3_0_1_4"), -7);
    EXPECT_EQ(store.GetFloat("music_bgm"), 0.25f);
    EXPECT_EQ(store.GetString("lesson_date:3_0_1"), "2026/12/23");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("kana"), "ひらがな\n\"quoted\"");
    EXPECT_EQ(store.GetInt(awkwardKey), 5);
    EXPECT_EQ(store.GetString("overwritten"), "now a string");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
}

TEST_F(PreferencesStoreTest, HasAndDeleteKeys) {
    PreferencesStore store(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    PreferencesStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(PreferencesStoreTest, ReadingAnotherTypeGivesTheDefaultAndWarns) {
    PreferencesStore store(file);
    store.SetString("music_sfx", "1");
    store.SetInt("initLoad", 1);
    LogCapture capture;
    EXPECT_EQ(store.GetInt("music_sfx", 9), 9);
    EXPECT_EQ(store.GetFloat("initLoad", 2.0f), 2.0f);
    EXPECT_EQ(store.GetString("initLoad", "x"), "x");
    EXPECT_EQ(capture.Count(LogLevel::Warning, "holds"), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"music_sfx\" holds a string, not an int"));
    EXPECT_EQ(store.GetString("music_sfx"), "1");
}

TEST_F(PreferencesStoreTest, AValueSetIsKeptWhenTheProcessDiesRightAfter) {
    // Forked without exec, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            PreferencesStore store(file);
            store.SetInt("qavelo-clear", 3);
            store.SetString("exam_random_index:1", "3,1,2");
            ::_exit(7);  // no destructor, no checkpoint: as a crash would leave it
        },
        ::testing::ExitedWithCode(7), "");
    PreferencesStore store(file);
    EXPECT_EQ(store.GetInt("qavelo-clear"), 3);
    EXPECT_EQ(store.GetString("exam_random_index:1"), "3,1,2");
}

// A folder where the file should be cannot be kept aside: the app goes on in memory.
TEST_F(PreferencesStoreTest, AFolderInItsPlaceKeepsTheStoreInMemory) {
    std::filesystem::create_directories(file / "inside");
    LogCapture capture;
    PreferencesStore store(file);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "in memory"));
    EXPECT_TRUE(store.SetInt("skip_anim_grade3", 1));
    EXPECT_EQ(store.GetInt("skip_anim_grade3"), 1);
    EXPECT_TRUE(store.DeleteKey("skip_anim_grade3"));
    EXPECT_FALSE(store.HasKey("skip_anim_grade3"));
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

// A damaged file is kept aside untouched and a fresh store on disk serves this run and the next.
struct DamagedCase {
    const char* name;
    void (*make)(const std::filesystem::path&);
};

class DamagedStoreTest : public PreferencesStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, IsKeptAsideAndAFreshStoreKeepsLaterValues) {
    GetParam().make(file);
    const auto before = Engine::Files::ReadBytes(file);
    {
        LogCapture capture;
        PreferencesStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "a fresh store is started"));
        EXPECT_TRUE(store.SetInt("skip_anim_grade3", 1));
    }
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".unreadable-"))
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Engine::Files::ReadBytes(aside.front()), before);
    PreferencesStore reopened(file);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("skip_anim_grade3"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(
        DamagedCase{"Garbage",
                    [](const std::filesystem::path& f) {
                        std::filesystem::create_directories(f.parent_path());
                        std::ofstream(f) << std::string(5000, 'x') << "not a database";
                    }},
        DamagedCase{"ForeignTable",
                    [](const std::filesystem::path& f) {
                        std::filesystem::create_directories(f.parent_path());
                        sqlite3* other = nullptr;
                        sqlite3_open(f.c_str(), &other);
                        sqlite3_exec(other, "CREATE TABLE preferences (name TEXT)", nullptr, nullptr, nullptr);
                        sqlite3_close(other);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A store file of the app's shape in the rollback journal, holding one try count.
void MakeStore(const std::filesystem::path& f) {
    std::filesystem::create_directories(f.parent_path());
    sqlite3* other = nullptr;
    sqlite3_open(f.c_str(), &other);
    sqlite3_exec(other,
                 "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                 "INSERT INTO preferences VALUES ('qavelo-clear:30_5-7', 0, 3)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Opens the store while another connection holds the file's write lock past the busy wait.
std::string OpenWhileLocked(const std::filesystem::path& f) {
    sqlite3* other = nullptr;
    sqlite3_open(f.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    PreferencesStore store(f);
    std::string report = store.IsPersistent() ? "the store opened on a locked file" : "";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return report;
}

// Opens the store in a child process that may not make any file grow (a full disk as the process
// meets it: writes fail with EFBIG, SIGXFSZ ignored).
std::string OpenOnAFullDisk(const std::filesystem::path& f) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &bound) != 0) ::_exit(2);
        PreferencesStore store(f);
        ::_exit(store.IsPersistent() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) return "the child did not run";
    return WEXITSTATUS(status) == 0 ? "" : "the store opened on a full disk";
}

struct UnreachableCase {
    const char* name;
    std::string (*open)(const std::filesystem::path&);
};

class UnreachableStoreTest : public PreferencesStoreTest, public ::testing::WithParamInterface<UnreachableCase> {};

// A file that is only out of reach is the child's data: it stays as it is, under its name, and the
// next open that reaches it finds every value.
TEST_P(UnreachableStoreTest, IsLeftUntouchedAndReadLater) {
    MakeStore(file);
    const auto before = Engine::Files::ReadBytes(file);
    EXPECT_EQ(GetParam().open(file), "");
    EXPECT_EQ(Engine::Files::ReadBytes(file), before);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".unreadable"), std::string::npos) << entry.path();
    PreferencesStore reopened(file);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_EQ(reopened.GetInt("qavelo-clear:30_5-7"), 3);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreachableStoreTest,
                         ::testing::Values(UnreachableCase{"Locked", OpenWhileLocked},
                                           UnreachableCase{"FullDisk", OpenOnAFullDisk}),
                         [](const auto& info) { return std::string(info.param.name); });

// The locked store says plainly what happened and that the file is kept.
TEST_F(PreferencesStoreTest, ALockedStoreIsReportedWithItsFile) {
    MakeStore(file);
    LogCapture capture;
    EXPECT_EQ(OpenWhileLocked(file), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the file is left as it is"));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "a fresh store is started"));
}

TEST_F(PreferencesStoreTest, DefaultStoreFollowsItsFile) {
    PreferencesStore::SetDefaultFile(dir / "one.sqlite3");
    PreferencesStore& store = PreferencesStore::Default();
    store.SetInt("has_nametag_3", 1);
    PreferencesStore::SetDefaultFile(dir / "two.sqlite3");
    EXPECT_EQ(&PreferencesStore::Default(), &store);
    EXPECT_FALSE(store.HasKey("has_nametag_3"));
    EXPECT_EQ(store.file(), dir / "two.sqlite3");
    PreferencesStore::SetDefaultFile(dir / "one.sqlite3");
    EXPECT_EQ(store.GetInt("has_nametag_3"), 1);
}

}  // namespace

TEST_F(PreferencesStoreTest, ATransactionKeepsAllOfItsWritesOrNone) {
    PreferencesStore store(file);
    ASSERT_TRUE(store.SetInt("qavelo-clear:3_0_0_0", 5));
    EXPECT_TRUE(store.InTransaction([&] {
        return store.DeleteKey("qavelo-clear:3_0_0_0") && store.SetInt("lesson_date:3_0_0:day", 24) &&
               store.InTransaction([&] { return store.SetString("exam_random_index:x", "1,2"); });
    }));
    EXPECT_FALSE(store.HasKey("qavelo-clear:3_0_0_0"));
    EXPECT_EQ(store.GetInt("lesson_date:3_0_0:day"), 24);

    LogCapture capture;
    EXPECT_FALSE(store.InTransaction([&] {
        store.SetInt("lesson_date:3_0_0:day", 1);
        store.DeleteKey("exam_random_index:x");
        return false;
    }));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "none of it was kept"));
    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.GetInt("lesson_date:3_0_0:day"), 24);
    EXPECT_EQ(reopened.GetString("exam_random_index:x"), "1,2");
}
