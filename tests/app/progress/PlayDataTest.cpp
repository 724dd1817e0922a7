#include "app/progress/PlayData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/progress/Constant.h"
#include "app/progress/StringWriter.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using GradeProgress::Grade;
using Managers::PlayData;
using Testing::ProgressFixture;
using Engine::LogLevel;

// The play data with an image store that only records what it is asked to remove.
class RecordingPlayData : public PlayData {
public:
    std::vector<std::array<int, 5>> removed;
    bool removeResult = true;
    // Called before each removal is recorded.
    std::function<void()> beforeRemove;

protected:
    // The short form names the image by the current position.
    bool RemoveTexture(int grade, int kanjiId, int id) override {
        return RemoveTexture(grade, currentContentId(), currentLessonId(), kanjiId, id);
    }
    bool RemoveTexture(int grade, int content, int lesson, int kanjiId, int id) override {
        if (beforeRemove) beforeRemove();
        removed.push_back({grade, content, lesson, kanjiId, id});
        return removeResult;
    }
};

class PlayDataTest : public ProgressFixture {
protected:
    std::string progressPath() const { return (dir / "3_grade_progress.txt").string(); }

    static std::string ReadFile(const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // Init and InitGrades of a new play data, as a start of the app.
    void Start(RecordingPlayData& data) {
        data.Init();
        data.InitGrades();
    }

    static void ExpectGradeLayout(Grade& grade) {
        for (int c = 0; c < 5; ++c) {
            ASSERT_EQ(grade.contents[c].lessons.size(), 21u) << c;
            for (int l = 0; l < 21; ++l) {
                const size_t size = c <= 2 && l == 20 ? 2 : 10;
                EXPECT_EQ(grade.contents[c].lessons[l].kanjis.size(), size) << c << " " << l;
            }
        }
        EXPECT_EQ(grade.examContents[0].exams.size(), 20u);
        EXPECT_EQ(grade.examContents[1].exams.size(), 20u);
    }
};

TEST_F(PlayDataTest, FirstRunBuildsRepairsAndWritesTwice) {
    RecordingPlayData data;
    Engine::LogCapture capture;
    Start(data);

    EXPECT_EQ(data.currentGradeId(), 3);
    EXPECT_EQ(data.currentContentId(), 0);
    EXPECT_EQ(data.currentLessonId(), 0);
    EXPECT_EQ(data.currentKanjiId(), -1);
    EXPECT_EQ(data.variant().GetOrderAt(0)[21].index, 79);
    // A fresh install has no progress yet: said at info, with no error and no warning about it.
    EXPECT_EQ(capture.Count(LogLevel::Info, "No progress yet at " + progressPath() + ": a fresh progress is started"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, ""), 0u);
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "Json is empty at key:"));
    EXPECT_EQ(capture.Count(LogLevel::Warning,
                            "Kanji count not match detected. grade: 3, lesson0, last lesson kanji Count: 10\n leftover: 2"),
              1u);
    EXPECT_EQ(capture.Count(LogLevel::Info, "Saved at: " + progressPath()), 2u);

    ASSERT_NE(data.currentGrades(), nullptr);
    ExpectGradeLayout(*data.currentGrades());
    EXPECT_EQ(data.currentGrades()->contents[1].lessons[20].name(), "21st Lesson");
    std::string error;
    auto stored = Grade::FromJson(ReadFile(progressPath()), error);
    ASSERT_TRUE(stored) << error;
    EXPECT_EQ(stored->ToJson(), data.currentGrades()->ToJson());
    for (int g = 0; g < 6; ++g) EXPECT_EQ(data.grades()[g].has_value(), g == 3);
}

TEST_F(PlayDataTest, SecondRunWritesNothing) {
    {
        RecordingPlayData first;
        Start(first);
        ASSERT_TRUE(first.SetKanjiAsClear(4));
    }
    const std::string before = ReadFile(progressPath());
    RecordingPlayData second;
    Engine::LogCapture capture;
    Start(second);
    EXPECT_EQ(capture.Count(LogLevel::Warning, ""), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error, ""), 0u);
    EXPECT_EQ(capture.Count("Saved at:"), 0u);
    EXPECT_EQ(ReadFile(progressPath()), before);
    EXPECT_TRUE(second.currentGrades()->contents[0].lessons[0].kanjis[4].isCleared);
    EXPECT_EQ(second.currentGrades()->examContents[0].exams[19].keyRandom(), "exam_random_index:3_-_19:0");
}

TEST_F(PlayDataTest, StoredLayoutsThatDoNotFitAreRepaired) {
    // Content 0 with 15 lessons (the last of 2 kanji) of which lesson 3 lost kanji; content 1
    // short; content 2 with too many lessons. Progress that fits is kept.
    Grade grade(3);
    auto& practice = grade.contents[0].lessons;
    practice.resize(15);
    practice[14].kanjis.resize(2);
    practice[3].kanjis.resize(4);
    practice[2].kanjis[5].isCleared = true;
    practice[13].kanjis[9].isCleared = true;
    practice[14].kanjis[1].isCleared = true;
    grade.contents[1].lessons.resize(12);
    grade.contents[1].lessons[11].kanjis[0].isPinned = true;
    grade.contents[2].lessons.resize(25);
    grade.contents[2].lessons[20].kanjis.resize(2);
    grade.contents[2].lessons[20].kanjis[1].isCleared = true;
    ASSERT_TRUE(Utilities::StringWriter::WriteToFile(grade.ToJson(), progressPath()));

    RecordingPlayData data;
    Engine::LogCapture capture;
    Start(data);
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "Kanji count not match"));
    EXPECT_EQ(capture.Count("Saved at:"), 1u);
    Grade& repaired = *data.currentGrades();
    ExpectGradeLayout(repaired);
    EXPECT_TRUE(repaired.contents[0].lessons[2].kanjis[5].isCleared);
    EXPECT_TRUE(repaired.contents[0].lessons[13].kanjis[9].isCleared);
    EXPECT_TRUE(repaired.contents[0].lessons[14].kanjis[1].isCleared);
    EXPECT_TRUE(repaired.contents[1].lessons[11].kanjis[0].isPinned);
    EXPECT_TRUE(repaired.contents[2].lessons[20].kanjis[1].isCleared);
    // New lessons of the checks start empty; they take nothing from the practice drill.
    EXPECT_FALSE(repaired.contents[1].lessons[14].kanjis[9].isCleared);
    EXPECT_EQ(repaired.contents[1].lessons[14].name(), "15th Lesson");
}

TEST_F(PlayDataTest, ALastLessonOfTheWrongSizeIsRebuiltInEveryCheck) {
    // A stored tree where the last lesson of the practice drill holds 7 kanji.
    Grade grade(3);
    grade.contents[0].lessons[20].kanjis.resize(7);
    grade.contents[1].lessons[19].kanjis[3].isCleared = true;
    grade.contents[2].lessons[20].kanjis[1].isCleared = true;
    ASSERT_TRUE(Utilities::StringWriter::WriteToFile(grade.ToJson(), progressPath()));

    RecordingPlayData data;
    Engine::LogCapture capture;
    Start(data);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "last lesson kanji Count: 7\n leftover: 2"));
    ExpectGradeLayout(*data.currentGrades());
    EXPECT_TRUE(data.currentGrades()->contents[1].lessons[19].kanjis[3].isCleared);
    EXPECT_FALSE(data.currentGrades()->contents[2].lessons[20].kanjis[1].isCleared);
}

TEST_F(PlayDataTest, AnUnreadableProgressFileIsKeptAsideAndAFreshOneStarted) {
    const std::string cases[] = {
        R"({"_name":"4th Grade","contents":[{"_name":"Renshuu","lessons":[{"_name":"1st Lesson","kanjis":[{"_name")",
        "[]",
        R"({"contents":[{"lessons":"many"}]})",
        R"({"contents":[{},{},{}],"examContents":[{},{}]})",
        std::string("\xEF\xBB\xBF\x00\x01garbage", 10),
    };
    for (const std::string& text : cases) {
        Engine::Testing::TempDir run;
        Engine::DataPaths::SetPersistentDataPath(run.path());
        const std::string path = (run / "3_grade_progress.txt").string();
        ASSERT_TRUE(Utilities::StringWriter::WriteToFile(text, path));

        RecordingPlayData data;
        Engine::LogCapture capture;
        Start(data);

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(run.path())) {
            if (entry.path().filename().string().starts_with("3_grade_progress.txt.unreadable-")) aside.push_back(entry.path());
        }
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(ReadFile(aside[0].string()), text);
        EXPECT_EQ(capture.Count(LogLevel::Error, "The progress file " + path + " is not progress ("), 1u) << text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "it is kept as " + aside[0].string()));
        EXPECT_EQ(capture.Count(LogLevel::Warning, "Json is empty at key:"), 1u);
        ExpectGradeLayout(*data.currentGrades());

        // The next start reads the fresh file and leaves the kept one alone.
        RecordingPlayData next;
        Engine::LogCapture nextCapture;
        Start(next);
        EXPECT_EQ(nextCapture.Count(LogLevel::Error, ""), 0u);
        EXPECT_EQ(ReadFile(aside[0].string()), text);
    }
}

TEST_F(PlayDataTest, AFileThatCannotBeReadAtAllIsKeptAsideToo) {
    // A folder where the file should be: nothing can be read, and nothing in it is lost.
    std::filesystem::create_directory(progressPath());
    std::ofstream(progressPath() + "/inside.txt") << "keep me";

    RecordingPlayData data;
    Engine::LogCapture capture;
    Start(data);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "is not progress (it cannot be read)"));
    ExpectGradeLayout(*data.currentGrades());
    EXPECT_TRUE(std::filesystem::is_regular_file(progressPath()));
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        kept = kept || ReadFile((entry.path() / "inside.txt").string()) == "keep me";
    }
    EXPECT_TRUE(kept);
}

TEST_F(PlayDataTest, AnEmptyFileIsAFreshStart) {
    ASSERT_TRUE(Utilities::StringWriter::WriteToFile("", progressPath()));
    RecordingPlayData data;
    Engine::LogCapture capture;
    Start(data);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Json is empty at key:\n" + progressPath()));
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "is not progress"));
    ExpectGradeLayout(*data.currentGrades());
}

// Only a progress file that is not there yet is the expected first start; whatever stands at its
// place but cannot be read is still reported as the fault it is.
TEST_F(PlayDataTest, OnlyAMissingFileIsNoProgressYet) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const std::filesystem::path&)> make;  // the data folder
        bool isFirstStart;
    };
    const Case cases[] = {
        {"no file", [](const std::filesystem::path& run) { return run; }, true},
        {"no data folder yet", [](const std::filesystem::path& run) { return run / "not" / "made"; }, true},
        {"a folder in its place",
         [](const std::filesystem::path& run) {
             std::filesystem::create_directory(run / "3_grade_progress.txt");
             return run;
         },
         false},
        {"the data folder is a plain file",
         [](const std::filesystem::path& run) {
             std::ofstream(run / "blocker") << "x";
             return run / "blocker";
         },
         false},
    };
    for (const Case& c : cases) {
        Engine::Testing::TempDir run;
        Engine::DataPaths::SetPersistentDataPath(c.make(run.path()));
        RecordingPlayData data;
        Engine::LogCapture capture;
        Start(data);
        EXPECT_EQ(capture.Count(LogLevel::Info, "No progress yet at "), c.isFirstStart ? 1u : 0u) << c.name;
        EXPECT_EQ(capture.Count(LogLevel::Error, "") == 0, c.isFirstStart) << c.name;
        ExpectGradeLayout(*data.currentGrades());
    }
}

TEST_F(PlayDataTest, AFailedWriteIsReportedAndTheTreeStaysUsable) {
    // The data folder sits below a plain file, so nothing can be created there (even as root).
    std::ofstream(dir / "blocker") << "x";
    Engine::DataPaths::SetPersistentDataPath(dir / "blocker" / "data");

    RecordingPlayData data;
    Engine::LogCapture capture;
    Start(data);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Json is empty at key:"), 1u);
    EXPECT_GE(capture.Count(LogLevel::Error, "Could not save the progress at: "), 1u);
    EXPECT_EQ(capture.Count("Saved at:"), 0u);
    ASSERT_NE(data.currentGrades(), nullptr);
    ExpectGradeLayout(*data.currentGrades());

    EXPECT_FALSE(data.SetKanjiAsClear(3));
    EXPECT_TRUE(data.IsLessonClear() == false);
    EXPECT_TRUE(data.GetKanjiAt(3)->isCleared);
}

TEST_F(PlayDataTest, ACrashDuringASaveLeavesTheOldFile) {
    RecordingPlayData data;
    Start(data);
    const std::string before = ReadFile(progressPath());
    std::string seenAtRename;
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path&) { seenAtRename = ReadFile(progressPath()); });
    ASSERT_TRUE(data.SetKanjiAsClear(0));
    Engine::Files::SetBeforeRenameHook({});
    EXPECT_EQ(seenAtRename, before);
    EXPECT_NE(ReadFile(progressPath()), before);
}

TEST_F(PlayDataTest, PositionAndLookups) {
    RecordingPlayData data;
    Start(data);
    data.SetCurrentContentId(1);
    data.SetCurrentLessonId(20);
    data.SetCurrentKanjiId(1);
    data.SetCurrentGradeId(3);
    EXPECT_EQ(data.currentContentId(), 0);
    EXPECT_EQ(data.currentLessonId(), 0);
    EXPECT_EQ(data.currentKanjiId(), 0);

    store().SetInt("qavelo-clear:31_20-1", 4);
    data.SetCurrentContentId(1);
    data.SetCurrentLessonId(20);
    ASSERT_NE(data.GetKanjiAt(1), nullptr);
    EXPECT_EQ(data.GetKanjiAt(1)->totalClear, 4);
    EXPECT_EQ(data.GetKanjiAt(0, 1)->totalClear, 0);
    EXPECT_EQ(data.GetKanjiAt(1, 20, 1)->totalClear, 4);

    Engine::LogCapture capture;
    EXPECT_EQ(data.GetKanjiAt(2), nullptr);
    EXPECT_EQ(data.GetKanjiAt(1, 21, 0), nullptr);
    EXPECT_EQ(data.GetKanjiAt(5, 0, 0), nullptr);
    EXPECT_EQ(data.GetKanjiAt(-1, 0, 0), nullptr);
    EXPECT_EQ(data.GetKanjiAt(0, -1, 0), nullptr);
    EXPECT_FALSE(data.IsLessonClear(0, 21));
    EXPECT_FALSE(data.SetKanjiAsClear(10));
    EXPECT_EQ(capture.Count(LogLevel::Error, "There is no kanji at [3]"), 6u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There is no lesson [3][0][21]"));
    EXPECT_NE(data.GetKanjiAt(4, 19, 9), nullptr);

    data.SetCurrentGradeId(2);
    EXPECT_EQ(data.currentGrades(), nullptr);
    EXPECT_EQ(data.GetKanjiAt(0), nullptr);
    EXPECT_FALSE(data.IsLessonClear());
    EXPECT_EQ(data.GetTotalCompletedLesson(), 0);
}

TEST_F(PlayDataTest, ClearingPinningAndLessonCompletion) {
    RecordingPlayData data;
    Start(data);
    data.SetCurrentContentId(1);
    data.SetCurrentLessonId(20);
    EXPECT_FALSE(data.IsLessonClear());
    Engine::LogCapture capture;
    EXPECT_TRUE(data.SetKanjiAsClear(0));
    EXPECT_FALSE(data.IsLessonClear());
    EXPECT_TRUE(data.SetKanjiAsClear(1));
    EXPECT_TRUE(data.IsLessonClear());
    EXPECT_TRUE(data.IsLessonClear(1, 20));
    EXPECT_FALSE(data.IsLessonClear(0, 20));
    EXPECT_EQ(data.GetTotalCompletedLesson(), 1);
    EXPECT_TRUE(data.SetKanjiAsPinned(1, true));
    EXPECT_EQ(capture.Count("Saved at:"), 3u);

    RecordingPlayData next;
    Start(next);
    EXPECT_TRUE(next.currentGrades()->contents[1].lessons[20].kanjis[1].isPinned);
    EXPECT_TRUE(next.IsLessonClear(1, 20));
}

// A clear made with writes of another record beside it (a review of the answer): the writes and
// a note of the flag go in one transaction, then the progress file is saved.
TEST_F(PlayDataTest, AClearWithWritesBesideItKeepsBothAcrossAStopBeforeItsSave) {
    const std::string note = Utilities::Constant::CLEAR_PENDING_KEY + "3";
    RecordingPlayData data;
    Start(data);
    bool committed = false;
    const GradeProgress::AlongsideWrites review{[this] { return store().SetString("review", "案 W"); },
                                                [&committed] { committed = true; }};
    // At the moment the new file would be renamed into place the transaction is in; what a stop
    // there leaves is the old file and the store as it is then.
    std::string oldFile, noteAtRename;
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path&) {
        oldFile = ReadFile(progressPath());
        noteAtRename = store().GetString(note);
    });
    ASSERT_TRUE(data.SetKanjiCleared(3, 1, 0, 4, true, review));
    Engine::Files::SetBeforeRenameHook({});
    EXPECT_TRUE(committed);
    EXPECT_EQ(noteAtRename, "1 0 4 1\n");
    EXPECT_FALSE(store().HasKey(note)) << "a saved clear leaves no note";
    {
        RecordingPlayData next;
        Start(next);
        EXPECT_TRUE(next.GetKanjiAt(1, 0, 4)->isCleared);
    }

    // The stop: the old file back, the note as it was.
    std::ofstream(progressPath(), std::ios::binary | std::ios::trunc) << oldFile;
    store().SetString(note, noteAtRename);
    Engine::LogCapture capture;
    RecordingPlayData restarted;
    Start(restarted);
    EXPECT_TRUE(restarted.GetKanjiAt(1, 0, 4)->isCleared);
    EXPECT_EQ(store().GetString("review"), "案 W");
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "1 clears stored before a stop cut off their save are set"));
    EXPECT_FALSE(store().HasKey(note));
    RecordingPlayData third;
    Start(third);
    EXPECT_TRUE(third.GetKanjiAt(1, 0, 4)->isCleared) << "the flag set from the note was saved";
}

TEST_F(PlayDataTest, AClearWhoseWritesBesideItFailStoresNeither) {
    RecordingPlayData data;
    Start(data);
    const std::string before = ReadFile(progressPath());
    bool committed = false;
    const GradeProgress::AlongsideWrites failing{[this] { return store().SetString("review", "x") && false; },
                                                 [&committed] { committed = true; }};
    Engine::LogCapture capture;
    EXPECT_FALSE(data.SetKanjiCleared(3, 1, 0, 4, true, failing));
    EXPECT_FALSE(committed);
    EXPECT_FALSE(data.GetKanjiAt(1, 0, 4)->isCleared);
    EXPECT_FALSE(store().HasKey("review"));
    EXPECT_FALSE(store().HasKey(Utilities::Constant::CLEAR_PENDING_KEY + "3"));
    EXPECT_EQ(ReadFile(progressPath()), before);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "The clear of kanji [3][1][0][4] was not stored"));
}

TEST_F(PlayDataTest, NotedClearsSetTheirFlagsAndDropWhatIsNoKanji) {
    {
        RecordingPlayData first;
        Start(first);
        ASSERT_TRUE(first.SetKanjiCleared(3, 2, 5, 1, true));
    }
    // Lines a stop can leave: a clear and a take-back; and lines that name no kanji.
    store().SetString(Utilities::Constant::CLEAR_PENDING_KEY + "3", "1 3 7 1\n2 5 1 0\n1 30 0 1\n1 0 0 2\nbroken\n");
    Engine::LogCapture capture;
    RecordingPlayData data;
    Start(data);
    EXPECT_TRUE(data.GetKanjiAt(1, 3, 7)->isCleared);
    EXPECT_FALSE(data.GetKanjiAt(2, 5, 1)->isCleared);
    EXPECT_FALSE(data.GetKanjiAt(1, 0, 0)->isCleared);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "is not a kanji of the progress; it is dropped"), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "2 clears stored before a stop"));
    EXPECT_FALSE(store().HasKey(Utilities::Constant::CLEAR_PENDING_KEY + "3"));
}

TEST_F(PlayDataTest, WrittenTriesAndTakingThemBack) {
    RecordingPlayData data;
    Start(data);
    data.SetCurrentLessonId(5);
    data.KanjiWritten(5, 7, 2);
    EXPECT_EQ(store().GetInt("qavelo-clear:30_5-7"), 3);
    EXPECT_EQ(data.GetKanjiAt(7)->totalClear, 3);

    EXPECT_TRUE(data.RemoveTextureFromLocal(7, 2));
    EXPECT_EQ(data.GetKanjiAt(7)->totalClear, 2);
    ASSERT_EQ(data.removed.size(), 1u);
    EXPECT_EQ(data.removed[0], (std::array<int, 5>{3, 0, 5, 7, 2}));

    data.removed.clear();
    data.removeResult = false;
    EXPECT_FALSE(data.RemoveTextureFromLocal(3, 1, 5, 7));
    EXPECT_EQ(data.removed.size(), 5u);
    EXPECT_EQ(store().GetInt("qavelo-clear:31_5-7"), -1);
    EXPECT_EQ(data.GetKanjiAt(1, 5, 7)->totalClear, 0);
}

TEST_F(PlayDataTest, DeletingTheProgressOfOneContent) {
    RecordingPlayData data;
    Start(data);
    auto& grade = *data.currentGrades();
    for (int c = 0; c < 3; ++c) {
        grade.contents[c].lessons[2].kanjis[3].isCleared = true;
        grade.contents[c].lessons[2].kanjis[3].isPinned = true;
        grade.contents[c].lessons[2].kanjis[3].SetProgress(3, c, 2, 3, 4);
        grade.contents[c].lessons[2].SetDate(3, c, 2, std::chrono::year_month_day(std::chrono::sys_days{}));
    }
    grade.examContents[0].exams[1].SetScoreProgress(0, true);
    grade.examContents[1].exams[1].SetScoreProgress(0, true);

    Engine::LogCapture capture;
    EXPECT_TRUE(data.DeleteProgress(3, 2));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Deleting all progress at grade 3"));
    EXPECT_TRUE(data.removed.empty());
    EXPECT_FALSE(grade.contents[2].lessons[2].kanjis[3].isCleared);
    EXPECT_FALSE(grade.contents[2].lessons[2].kanjis[3].isPinned);
    EXPECT_EQ(store().GetInt("qavelo-clear:32_2-3", -1), 0);
    EXPECT_FALSE(store().HasKey("lesson_date:3_2_2:day"));
    EXPECT_TRUE(grade.contents[1].lessons[2].kanjis[3].isCleared);

    EXPECT_TRUE(data.DeleteProgress(3, 0));
    EXPECT_EQ(data.removed.size(), 21u * 0 + (20 * 10 + 2) * 5);
    EXPECT_EQ(store().GetInt("qavelo-clear:30_2-3", -1), 0);
    EXPECT_EQ(data.GetKanjiAt(0, 2, 3)->totalClear, 0);
    EXPECT_TRUE(store().HasKey("lesson_date:3_1_2:day"));

    EXPECT_TRUE(data.DeleteProgress(3, 4));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Deleting test progress..."));
    EXPECT_EQ(store().GetInt("tsuika: exam3_-_1_-_0:0", -1), -1);
    EXPECT_EQ(store().GetInt("exam3_-_1_-_0:0"), 1);
    EXPECT_EQ(store().GetInt("tsuika: exam3_-_1_-_0: problem", -1), 0);

    EXPECT_FALSE(data.DeleteProgress(3, 5));
    EXPECT_FALSE(data.DeleteProgress(2, 0));
    EXPECT_EQ(capture.Count(LogLevel::Error, "There is no progress of grade"), 2u);

    RecordingPlayData next;
    Start(next);
    EXPECT_FALSE(next.currentGrades()->contents[0].lessons[2].kanjis[3].isCleared);
    EXPECT_TRUE(next.currentGrades()->contents[1].lessons[2].kanjis[3].isCleared);
}

// A stop in the middle of a delete must not leave a kanji cleared with its try count gone: the
// preferences and the progress file are both done before the first image is touched.
TEST_F(PlayDataTest, ADeleteFinishesPreferencesAndProgressBeforeItRemovesAnImage) {
    RecordingPlayData data;
    Start(data);
    auto& kanji = data.currentGrades()->contents[0].lessons[2].kanjis[3];
    kanji.isCleared = true;
    kanji.SetProgress(3, 0, 2, 3, 5);
    data.currentGrades()->contents[0].lessons[2].SetDate(3, 0, 2, std::chrono::year_month_day(std::chrono::sys_days{}));
    ASSERT_TRUE(data.SaveToLocal());
    ASSERT_NE(ReadFile(progressPath()).find("\"isCleared\":true"), std::string::npos);

    int checked = 0;
    data.beforeRemove = [&] {
        if (checked++ > 0) return;
        EXPECT_EQ(ReadFile(progressPath()).find("\"isCleared\":true"), std::string::npos);
        EXPECT_EQ(store().GetInt("qavelo-clear:30_2-3", -1), 0);
        EXPECT_FALSE(store().HasKey("lesson_date:3_0_2:day"));
    };
    EXPECT_TRUE(data.DeleteProgress(3, 0));
    EXPECT_GT(checked, 0);
}

TEST_F(PlayDataTest, TestRecordsAreRebuiltFromTheStore) {
    RecordingPlayData data;
    Start(data);
    for (int n = 0; n < 20; ++n) data.currentGrades()->examContents[1].exams[6].SetScoreProgress(n, n % 2 == 0);
    Engine::LogCapture capture;
    data.LoadFromLocal();
    EXPECT_EQ(data.currentGrades()->examContents[1].exams[6].GetHighestScore(), 0);
    data.ReinitExamData();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Reinitialized..."));
    EXPECT_EQ(data.currentGrades()->examContents[1].exams[6].GetHighestScore(), 50);
    EXPECT_EQ(data.currentGrades()->examContents[1].exams[6].scoreRecorded, 1);
    data.ReinitExamData(4);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There are no test records of grade 4"));
}

TEST_F(PlayDataTest, TestRecordsAreBuiltFromTheStoreAfterTheFirstRunsRepair) {
    store().SetString("exam_random_index:3_-_4:0", "3 0 7 1 9 2 8 5 4 6");
    store().SetInt("exam3_-_4_-_0: problem", 2);
    RecordingPlayData data;
    Start(data);
    const auto& exam = data.currentGrades()->examContents[0].exams[4];
    EXPECT_EQ(exam.keyRandom(), "exam_random_index:3_-_4:0");
    EXPECT_EQ(exam.GetCurrentExamProgress(), 2);
}

TEST_F(PlayDataTest, SettingsPerGrade) {
    store().SetInt("skip_anim_grade1", 1);
    store().SetInt("skip_intro_grade3", 2);
    RecordingPlayData data;
    data.Init();
    EXPECT_TRUE(data.settingdatas()[1].skipAnim());
    EXPECT_FALSE(data.currentSettingData().skipIntro());

    data.SetHideTest2(true);
    EXPECT_EQ(store().GetInt("skip_exam_grade3"), 1);
    EXPECT_TRUE(data.currentSettingData().hideTest2());
    data.SetSKipIntro(true, 5);
    EXPECT_EQ(store().GetInt("skip_intro_grade5"), 1);
    data.SetSkipAnimation(false, 1);
    EXPECT_EQ(store().GetInt("skip_anim_grade1", -1), 0);
    Engine::LogCapture capture;
    data.SetSkipAnimation(true, 6);
    EXPECT_FALSE(store().HasKey("skip_anim_grade6"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There is no grade 6"));

    RecordingPlayData next;
    next.Init();
    EXPECT_TRUE(next.currentSettingData().hideTest2());
    EXPECT_TRUE(next.settingdatas()[5].skipIntro());
    EXPECT_FALSE(next.settingdatas()[1].skipAnim());
}

TEST_F(PlayDataTest, PageTitle) {
    RecordingPlayData data;
    data.Init();
    const std::tuple<int, int, const char*> cases[] = {
        {1, 0, "漢字かくにん ドリル　1"}, {0, 4, "練習 ドリル　5"}, {2, 20, "読みがなかくにん ドリル　21"},
        {3, 2, "テスト 1 ドリル　"},       {4, 0, "テスト 2 ドリル　"}};
    for (auto [content, lesson, title] : cases) {
        data.SetCurrentContentId(content);
        data.SetCurrentLessonId(lesson);
        EXPECT_EQ(data.menuTabTitle(), title);
    }
}

}  // namespace
