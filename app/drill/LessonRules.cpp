#include "app/drill/LessonRules.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

int LessonRules::ClearListLength(int grade, int lessonId, int gradeKanjiCount) {
    if (grade > LAST_GRADE_WITH_FULL_LESSONS && lessonId == gradeKanjiCount / KANJI_PER_LESSON) {
        return gradeKanjiCount % KANJI_PER_LESSON;
    }
    return KANJI_PER_LESSON;
}

int LessonRules::ShownStrokeCount(int tableValue) { return tableValue < 2 ? 1 : tableValue; }

int LessonRules::TotalClear(const std::vector<bool>& cleared, int kanjiCount) {
    const size_t count = std::min(cleared.size(), static_cast<size_t>(std::max(0, kanjiCount)));
    return static_cast<int>(std::count(cleared.begin(), cleared.begin() + static_cast<long>(count), true));
}

bool LessonRules::IsAllClear(const std::vector<bool>& cleared) {
    return std::all_of(cleared.begin(), cleared.end(), [](bool c) { return c; });
}

FinishOutcome LessonRules::OnKanjiFinished(const std::vector<bool>& clearedBefore, int index) {
    bool othersCleared = true;
    for (size_t i = 0; i < clearedBefore.size(); ++i) {
        if (static_cast<int>(i) != index && !clearedBefore[i]) othersCleared = false;
    }
    if (othersCleared) return {false, true};
    return {true, false};
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
