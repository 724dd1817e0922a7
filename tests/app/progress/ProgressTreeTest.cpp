#include <gtest/gtest.h>

#include <climits>

#include "app/progress/Exam.h"
#include "app/progress/Grade.h"
#include "app/progress/OrderGenerator.h"
#include "engine/log/Log.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::GradeProgress;
using Tarvesk::Omblen::Stelvane::Testing::ProgressFixture;
using namespace std::chrono;

class ProgressTreeTest : public ProgressFixture {};

TEST(GradeTest, OrdinalNumbers) {
    const std::pair<int, const char*> cases[] = {{0, "1st"},   {1, "2nd"},   {2, "3rd"},   {3, "4th"},   {9, "10th"},
                                                 {10, "11th"}, {11, "12th"}, {12, "13th"}, {19, "20th"}, {20, "21st"},
                                                 {21, "22nd"}, {22, "23rd"}, {29, "30th"}, {110, "111th"}, {100, "101st"}};
    for (auto [id, text] : cases) EXPECT_EQ(Grade::GetNumberString(id), text) << id;
    EXPECT_EQ(Lesson::GetNumberString(20), "21st");
}

TEST(KeyFormatTest, PreferenceKeys) {
    const std::pair<std::string, const char*> keys[] = {
        {Kanji::StatsKey(3, 0, 5, 7), "qavelo-clear:30_5-7"},
        {Kanji::StatsKey(3, 1, 12, 0), "qavelo-clear:31_12-0"},
        {Lesson::DateKey(3, 2, 20) + ":day", "lesson_date:3_2_20:day"},
        {Lesson::DateKey(3, 0, 0) + ":month", "lesson_date:3_0_0:month"},
        {ExamScore::KeyStem(3, 7, false, 2) + ": problem", "exam3_-_7_-_2: problem"},
        {ExamScore::KeyStem(3, 7, true, 2) + ": problem", "tsuika: exam3_-_7_-_2: problem"},
        {ExamScore::KeyStem(3, 19, false, 4) + ":19", "exam3_-_19_-_4:19"},
        {ExamScore::KeyStem(3, 0, true, 0) + ":day", "tsuika: exam3_-_0_-_0:day"},
    };
    for (const auto& [key, expected] : keys) EXPECT_EQ(key, expected);
}

TEST_F(ProgressTreeTest, ExamKeys) {
    Exam test(3, 5, false);
    Exam additional(3, 7, true);
    EXPECT_EQ(test.pinnedStatusKey(), "Falseexam_pinned:3_-_5");
    EXPECT_EQ(additional.pinnedStatusKey(), "Trueexam_pinned:3_-_7");
    EXPECT_EQ(test.keyRandom(), "exam_random_index:3_-_5:0");
    EXPECT_EQ(additional.keyRandom(), "tsuika: exam_random_index:3_-_7:0");
    additional.SetPinnedStatus(3, true);
    EXPECT_EQ(store().GetInt("Trueexam_pinned:3_-_7--3"), 1);
}

TEST_F(ProgressTreeTest, AFreshGradeHasTheFullLayout) {
    Grade grade(3);
    EXPECT_EQ(grade.name(), "4th Grade");
    ASSERT_EQ(grade.contents.size(), 5u);
    const char* names[] = {"Renshuu", "Kanji Kakunin", "Yomigana", "Default Content", "Default Content"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grade.contents[c].name(), names[c]);
        EXPECT_EQ(grade.contents[c].id, c);
        ASSERT_EQ(grade.contents[c].lessons.size(), 21u);
        for (const Lesson& lesson : grade.contents[c].lessons) EXPECT_EQ(lesson.kanjis.size(), 10u);
    }
    EXPECT_EQ(grade.contents[0].lessons[20].name(), "21st Lesson");
    EXPECT_EQ(grade.contents[0].lessons[0].kanjis[0].name(), "Dummy Kanji");
    EXPECT_EQ(grade.contents[0].lessons[0].kanjis[0].status, KanjiStatus::Available);
    ASSERT_EQ(grade.examContents.size(), 2u);
    EXPECT_EQ(grade.examContents[0].exams.size(), 20u);
    EXPECT_FALSE(grade.examContents[0].exams[3].isTsuika());
    EXPECT_TRUE(grade.examContents[1].exams[3].isTsuika());
    EXPECT_EQ(grade.examContents[1].exams[19].id(), 19);
    EXPECT_EQ(Grade(0).contents[0].lessons.size(), 8u);
    EXPECT_EQ(Grade(5).examContents[0].exams.size(), 19u);
}

TEST_F(ProgressTreeTest, AGradeWithoutAKanjiListHasNoLessonsOrTests) {
    Engine::LogCapture capture;
    Grade beyond(6);
    EXPECT_EQ(beyond.name(), "7th Grade");
    ASSERT_EQ(beyond.contents.size(), 5u);
    for (const Content& content : beyond.contents) EXPECT_TRUE(content.lessons.empty());
    for (const ExamContent& tests : beyond.examContents) EXPECT_TRUE(tests.exams.empty());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error, "No kanji list for grade 6"), 7u);
    EXPECT_TRUE(Content(-1, 0).lessons.empty());
}

TEST_F(ProgressTreeTest, TryCounts) {
    Kanji kanji(3, 0, 5, 7);
    EXPECT_EQ(kanji.totalClear, 0);
    kanji.SetProgress(3, 0, 5, 7, 3);
    EXPECT_EQ(store().GetInt("qavelo-clear:30_5-7"), 3);
    Kanji again(3, 0, 5, 7);
    EXPECT_EQ(again.totalClear, 3);

    kanji.isCleared = kanji.isPinned = true;
    kanji.ClearProgress(3, 0, 5, 7);
    EXPECT_FALSE(kanji.isCleared || kanji.isPinned);
    EXPECT_TRUE(store().HasKey("qavelo-clear:30_5-7"));
    kanji.LoadTotalClear(3, 0, 5, 7);
    EXPECT_EQ(kanji.totalClear, 0);

    kanji.RemoveKanji(3, 0, 5, 7, -1);
    EXPECT_EQ(store().GetInt("qavelo-clear:30_5-7"), -1);
    kanji.LoadTotalClear(3, 0, 5, 7);
    EXPECT_EQ(kanji.totalClear, 0);

    for (auto [stored, read] : {std::pair{-5, 0}, std::pair{INT_MIN, 0}, std::pair{INT_MAX, INT_MAX}, std::pair{4, 4}}) {
        store().SetInt("qavelo-clear:31_0-0", stored);
        kanji.LoadTotalClear(3, 1, 0, 0);
        EXPECT_EQ(kanji.totalClear, read) << stored;
    }
}

TEST_F(ProgressTreeTest, LessonDates) {
    Lesson lesson(3, 0, 4);
    EXPECT_EQ(lesson.date, -1);
    EXPECT_EQ(lesson.month, -1);
    lesson.SetDate(3, 0, 4, 2026y / March / 5);
    EXPECT_EQ(store().GetInt("lesson_date:3_0_4:day"), 5);
    EXPECT_EQ(store().GetInt("lesson_date:3_0_4:month"), 3);
    Lesson read(3, 0, 4);
    EXPECT_EQ(read.date, 5);
    EXPECT_EQ(read.month, 3);
    read.RemoveDate(3, 0, 4);
    EXPECT_EQ(read.date, 5);
    read.LoadDate(3, 0, 4);
    EXPECT_EQ(read.date, -1);
    EXPECT_EQ(read.month, -1);
}

TEST_F(ProgressTreeTest, LessonAndContentProgress) {
    Lesson lesson(3, 0, 20, 2);
    EXPECT_FALSE(lesson.IsClear());
    lesson.kanjis[0].isCleared = true;
    EXPECT_FLOAT_EQ(lesson.GetProgress(), 0.5f);
    lesson.kanjis[1].isCleared = true;
    EXPECT_TRUE(lesson.IsClear());
    EXPECT_FLOAT_EQ(lesson.GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(lesson.kanjis[1].GetProgress(), 1.0f);

    Lesson empty(3, 0, 0, 0);
    EXPECT_TRUE(empty.IsClear());
    EXPECT_FLOAT_EQ(empty.GetProgress(), 0.0f);

    Content content(3, 1);
    for (Kanji& kanji : content.lessons[0].kanjis) kanji.isCleared = true;
    EXPECT_FLOAT_EQ(content.GetProgress(), 1.0f / 21.0f);
    EXPECT_FLOAT_EQ(Content().GetProgress(), 0.0f);
}

TEST_F(ProgressTreeTest, FileFormIsCompactWithMembersInOrder) {
    Grade grade(3);
    grade.contents[1].lessons[0].kanjis[1].isPinned = true;
    const std::string json = grade.ToJson();
    EXPECT_TRUE(json.starts_with(
        R"({"_name":"4th Grade","contents":[{"_name":"Renshuu","lessons":[{"_name":"1st Lesson","kanjis":[)"
        R"({"_name":"Dummy Kanji","isPinned":false,"isCleared":false,"status":0},)"));
    EXPECT_NE(json.find(R"({"_name":"Kanji Kakunin","lessons":[{"_name":"1st Lesson","kanjis":[{"_name":"Dummy Kanji",)"
                        R"("isPinned":false,"isCleared":false,"status":0},{"_name":"Dummy Kanji","isPinned":true,)"),
              std::string::npos);
    EXPECT_NE(json.find(R"(],"examContents":[{"exams":[{"_grade":3,"_isTsuika":false,"_id":0,"_scores":[)"
                        R"({"_grade":3,"_examId":0,"_isTsuika":false,"_id":0},{"_grade":3,"_examId":0,)"),
              std::string::npos);
    EXPECT_NE(json.find(R"({"_grade":3,"_isTsuika":true,"_id":19,"_scores":[)"), std::string::npos);
    EXPECT_TRUE(json.ends_with(R"({"_grade":3,"_examId":19,"_isTsuika":true,"_id":4}]}]}]})"));
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_EQ(json.find(", "), std::string::npos);
    EXPECT_EQ(json.find("\": "), std::string::npos);
}

TEST_F(ProgressTreeTest, ReadingBackKeepsTheStoredFieldsOnly) {
    Grade grade(3);
    grade.contents[2].lessons[7].kanjis[4].isCleared = true;
    grade.contents[0].lessons[3].kanjis[9].isPinned = true;
    store().SetInt("qavelo-clear:30_3-9", 4);

    std::string error;
    auto back = Grade::FromJson(grade.ToJson(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->ToJson(), grade.ToJson());
    EXPECT_TRUE(back->contents[2].lessons[7].kanjis[4].isCleared);
    const Kanji& pinned = back->contents[0].lessons[3].kanjis[9];
    EXPECT_TRUE(pinned.isPinned);
    EXPECT_EQ(pinned.totalClear, 0);
    EXPECT_EQ(pinned.id, 0);
    EXPECT_EQ(back->contents[0].lessons[3].id, 0);
    EXPECT_EQ(back->examContents[1].exams[5].pinnedStatusKey(), "Trueexam_pinned:3_-_5");
    EXPECT_EQ(back->examContents[1].exams[5].scores().size(), 5u);
}

TEST_F(ProgressTreeTest, MissingMembersReadAsTheirZeroValue) {
    std::string error;
    auto grade = Grade::FromJson(R"({"contents":[{},{},{"lessons":[{"kanjis":[{"isCleared":true}]}]},{},{}],)"
                                 R"("examContents":[{},{"exams":[{"_id":2,"_scores":[]}]}]})",
                                 error);
    ASSERT_TRUE(grade) << error;
    EXPECT_EQ(grade->name(), "");
    EXPECT_TRUE(grade->contents[0].lessons.empty());
    EXPECT_TRUE(grade->contents[2].lessons[0].kanjis[0].isCleared);
    EXPECT_EQ(grade->contents[2].lessons[0].kanjis[0].name(), "Dummy Kanji");
    EXPECT_EQ(grade->examContents[1].exams[0].scores().size(), 5u);
}

TEST_F(ProgressTreeTest, TextThatIsNotAGradeIsRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {R"({"_name":"4th Grade","contents":[{"_name":"Renshuu","lessons":[{"_na)", "not valid JSON"},
        {"[1,2,3]", "not a JSON object"},
        {"\"4th Grade\"", "not a JSON object"},
        {R"({"contents":5})", "wrong type"},
        {R"({"_name":4})", "wrong type"},
        {R"({"contents":[{"lessons":[{"kanjis":[{"isCleared":"yes"}]}]}]})", "wrong type"},
        {R"({"contents":[{"lessons":[3]}]})", "wrong type"},
        {R"({"contents":[{},{},{},{},{}],"examContents":[{"exams":[{"_id":99999999999}]},{}]})", "wrong type"},
        {R"({"contents":[{},{},{},{}],"examContents":[{},{}]})", "4 contents and 2 test kinds"},
        {R"({"contents":[{},{},{},{},{}]})", "5 contents and 0 test kinds"},
        {"{}", "0 contents"},
    };
    for (auto [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Grade::FromJson(text, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " → " << error;
    }
}

}  // namespace
