#include "app/progress/ExamContent.h"

#include "app/progress/Lesson.h"
#include "app/progress/OrderGenerator.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

using Utilities::KanjiOrder::OrderGenerator;

ExamContent::ExamContent(int grade, int content) : gradeId(grade), contentId(content) {
    const auto& lists = OrderGenerator::KANJI_ORIGIN();
    if (grade < 0 || grade >= static_cast<int>(lists.size())) {
        Engine::Log::Error("No kanji list for grade {0}: test kind {1} has no tests", grade, content);
        return;
    }
    const int count = static_cast<int>(lists[grade].size()) / Lesson::KANJI_PER_LESSON;
    exams.reserve(count);
    for (int id = 0; id < count; ++id) exams.emplace_back(grade, id, content == 1);
}

float ExamContent::GetProgress() const {
    if (exams.empty()) return 0.0f;
    int sum = 0;
    for (const Exam& exam : exams) sum += exam.GetHighestScore();
    return static_cast<float>(sum / static_cast<int>(exams.size())) / 100.0f;
}

JsonFields::OrderedJson ExamContent::ToJsonValue() const {
    JsonFields::OrderedJson object;
    object["exams"] = JsonFields::WriteArray(exams);
    return object;
}

bool ExamContent::ReadJson(const JsonFields::Json& object, ExamContent& content) {
    return JsonFields::ReadArray(object, "exams", content.exams, Exam::ReadJson);
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
