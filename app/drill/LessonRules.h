#pragma once
// The lesson-level rules of the practice drill, for the drill controller and its views: how many
// kanji a lesson has in the clear list, what the stroke count shows, and what finishing a kanji
// leads to (the next page, or the end of the lesson). Plain functions over plain values.
#include <vector>

#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

// What the fifth pass of a kanji leads to.
struct FinishOutcome {
    // Turn to the next page after the praise (there is still an unfinished kanji).
    bool turnsPage = false;
    // This was the last unfinished kanji: praise, then the lesson ends with the goal popup.
    bool completesLesson = false;
};

class LessonRules {
public:
    static constexpr int KANJI_PER_LESSON = GradeProgress::Lesson::KANJI_PER_LESSON;
    // Grades above this id end with a short lesson (the remainder of their kanji count).
    static constexpr int LAST_GRADE_WITH_FULL_LESSONS = 2;

    // Entries of the clear list of a lesson: 10, or for the last lesson of a grade with id above 2
    // the grade's kanji count mod 10 (lesson 20 of the 202-kanji grade: 2).
    static int ClearListLength(int grade, int lessonId, int gradeKanjiCount);
    // What the stroke-count label shows for a table value: at least 1.
    static int ShownStrokeCount(int tableValue);
    // Cleared entries among the first `kanjiCount`.
    static int TotalClear(const std::vector<bool>& cleared, int kanjiCount);
    static bool IsAllClear(const std::vector<bool>& cleared);
    // `clearedBefore` is the clear list as it stood before kanji `index` was finished. The lesson
    // is complete when every other kanji was cleared already; then no page is turned.
    static FinishOutcome OnKanjiFinished(const std::vector<bool>& clearedBefore, int index);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
