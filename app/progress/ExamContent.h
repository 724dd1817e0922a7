#pragma once
// The tests of one test kind of a grade: one per full lesson.
#include <vector>

#include "app/progress/Exam.h"
#include "app/progress/JsonFields.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class ExamContent {
public:
    int gradeId = 0;
    // 0 = test, 1 = additional test.
    int contentId = 0;
    std::vector<Exam> exams;

    // As read from the progress file.
    ExamContent() = default;
    ExamContent(int grade, int content);

    // Mean of the tests' highest scores (in whole points), as a share of 100.
    float GetProgress() const;

    JsonFields::OrderedJson ToJsonValue() const;
    static bool ReadJson(const JsonFields::Json& object, ExamContent& content);
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
