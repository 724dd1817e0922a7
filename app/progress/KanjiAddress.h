#pragma once
// Where a kanji stands in the progress tree: [grade][content][lesson][kanji], all zero-based.
// Handed around instead of the "current" ids, so a question or a change names its kanji whole.
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

struct KanjiAddress {
    int grade = 0;
    int content = 0;
    int lesson = 0;
    int kanji = 0;

    // The kanji's teaching position in its grade.
    int Position() const { return lesson * Lesson::KANJI_PER_LESSON + kanji; }
    bool operator==(const KanjiAddress&) const = default;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
