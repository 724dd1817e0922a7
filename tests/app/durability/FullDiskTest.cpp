#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/progress/Kanji.h"
#include "app/progress/Lesson.h"
#include "app/progress/PlayData.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/app/durability/ProgressOperations.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;

// Runs `writes` in a child process whose files may not grow past `limit` bytes (a full disk as
// the process meets it: writes fail with EFBIG, SIGXFSZ ignored). The child's report: empty when
// every expectation held, else what failed.
std::string UnderFileSizeLimit(rlim_t limit, const std::function<std::string()>& writes) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{limit, limit};
        std::string report = ::setrlimit(RLIMIT_FSIZE, &bound) == 0 ? writes() : "setrlimit failed";
        if (::write(pipeEnds[1], report.data(), report.size()) < 0) report.clear();
        ::_exit(report.empty() ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[1024];
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, count);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child died: " + report;
    return report;
}

// Files of the folder a write left behind (temporaries start with a dot).
std::string Leftovers(const std::filesystem::path& folder) {
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".")) names += entry.path().filename().string() + " ";
    return names;
}

class FullDiskTest : public ::testing::TestWithParam<rlim_t> {
protected:
    void SetUp() override {
        Engine::DataPaths::SetPersistentDataPath(folder.path());
        Engine::PreferencesStore::SetDefaultFile(folder / "preferences.sqlite3");
    }
    void TearDown() override { Engine::DataPaths::SetPersistentDataPath({}); }
    Engine::Testing::TempDir folder;
};

TEST_P(FullDiskTest, AFileWriteFailsAndKeepsTheOldFile) {
    const auto file = folder / "nametag_3.png";
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, std::string_view("old picture")));
    const std::string report = UnderFileSizeLimit(GetParam(), [&]() -> std::string {
        if (Engine::Files::WriteAtomic(file, std::string(200 * 1024, 'x'))) return "the write reported success";
        return {};
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(Engine::Files::ReadText(file), "old picture");
    EXPECT_EQ(Leftovers(folder.path()), "");
}

TEST_P(FullDiskTest, APreferenceWriteFailsAndEveryValueStays) {
    auto& store = Engine::PreferencesStore::Default();
    ASSERT_TRUE(store.SetInt("kept", 7));
    ASSERT_TRUE(store.SetString("name", "old"));
    const std::string report = UnderFileSizeLimit(GetParam(), [&]() -> std::string {
        // A start on a full disk: the store opens, and stays the child's file.
        Engine::PreferencesStore::SetDefaultFile(folder / "preferences.sqlite3");
        if (store.GetInt("kept") != 7) return "the store did not open with its values";
        // Past any limit of the table: the store must grow to hold it.
        if (store.SetString("name", std::string(300 * 1024, 'n'))) return "the write reported success";
        if (store.GetString("name") != "old") return "the value in memory changed: " + store.GetString("name").substr(0, 16);
        if (store.GetInt("kept") != 7) return "another value changed";
        return {};
    });
    EXPECT_EQ(report, "");
    Engine::PreferencesStore::SetDefaultFile(folder / "preferences.sqlite3");
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("kept"), 7);
    EXPECT_EQ(store.GetString("name"), "old");
    EXPECT_EQ(Leftovers(folder.path()), "");
}

TEST_P(FullDiskTest, AProgressSaveFailsAndKeepsTheOldFile) {
    Testing::PicturePlayData data;
    data.Init();
    data.InitGrades();
    const std::string path = Managers::PlayData::ProgressFilePath();
    const auto before = Engine::Files::ReadText(path);
    ASSERT_TRUE(before && before->size() > GetParam());
    const std::string report = UnderFileSizeLimit(GetParam(), [&]() -> std::string {
        data.SetCurrentContentId(0);
        data.SetCurrentLessonId(0);
        if (data.SetKanjiAsClear(0, true)) return "the save reported success";
        return {};
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(Engine::Files::ReadText(path), before);
    EXPECT_EQ(Leftovers(folder.path()), "");
}

// A preference write that fails is reported, and what the app holds in memory stays what the
// store holds.
TEST(FullDiskMemoryTest, AFailedPreferenceWriteLeavesMemoryAsTheStore) {
    Engine::Testing::TempDir folder;
    Engine::DataPaths::SetPersistentDataPath(folder.path());
    Engine::PreferencesStore::SetDefaultFile(folder / "preferences.sqlite3");
    Testing::PicturePlayData data;
    data.Init();
    data.InitGrades();
    const std::string report = UnderFileSizeLimit(0, [&]() -> std::string {
        std::string faults;
        if (data.SetSkipAnimation(true, 3)) faults += "a setting reported success; ";
        if (data.currentSettingData().skipAnim()) faults += "the setting changed in memory; ";
        data.SetCurrentContentId(0);
        if (data.KanjiWritten(0, 0, 2)) faults += "a try reported success; ";
        if (data.GetKanjiAt(0, 0, 0)->totalClear != 0) faults += "the try count changed in memory; ";
        auto& lesson = data.currentGrades()->contents[0].lessons[0];
        const int dayBefore = lesson.date;
        if (lesson.SetDate(3, 0, 0, std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{23}}))
            faults += "a date reported success; ";
        if (lesson.date != dayBefore) faults += "the date changed in memory; ";
        return faults;
    });
    EXPECT_EQ(report, "");
    Engine::DataPaths::SetPersistentDataPath({});
}

// No room at all, one byte, one page, and room for a small file but not a big one.
INSTANTIATE_TEST_SUITE_P(Limits, FullDiskTest, ::testing::Values(0, 1, 4096, 64 * 1024),
                         [](const auto& info) { return "Limit" + std::to_string(info.param); });

}  // namespace
