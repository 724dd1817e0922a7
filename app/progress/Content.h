#pragma once
// One content (drill kind) of a grade: its lessons.
#include <string>
#include <vector>

#include "app/progress/JsonFields.h"
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Content {
public:
    int gradeId = 0;
    std::vector<Lesson> lessons;
    int id = -1;

    // As read from the progress file.
    Content() = default;
    // One lesson per ten kanji of the grade's official list (the last one for the rest).
    Content(int gradeId, int id);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Mean of the lessons' progress (0 without lessons).
    float GetProgress() const;

    // Lessons of a grade of that many kanji: one per ten, plus one for the rest.
    static int LessonCount(int kanjiCount);
    // The name of content id 0–4.
    static std::string NameOf(int id);

    JsonFields::OrderedJson ToJsonValue() const;
    static bool ReadJson(const JsonFields::Json& object, Content& content);

private:
    std::string _name;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
