#pragma once
// The progress of one grade: its five contents and its two test kinds. This is what the progress
// file holds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/progress/Content.h"
#include "app/progress/ExamContent.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Grade {
public:
    static constexpr int CONTENT_COUNT = 5;
    static constexpr int EXAM_CONTENT_COUNT = 2;
    // Contents 0–2 (the practice drill, the kanji check, the reading check) hold lessons of kanji;
    // the tests follow them.
    static constexpr int LESSON_CONTENT_COUNT = CONTENT_COUNT - EXAM_CONTENT_COUNT;

    std::vector<Content> contents;
    std::vector<ExamContent> examContents;

    explicit Grade(int id);

    int id() const { return _id; }
    void SetId(int id) { _id = id; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The progress file's content: compact JSON, members in their fixed order.
    std::string ToJson() const;
    // Nothing when the text is not JSON or not a grade of five contents and two test kinds;
    // `error` then says why.
    static std::optional<Grade> FromJson(std::string_view text, std::string& error);

    void ReinitializeExamData();

    // The English ordinal of id + 1: 1st, 2nd, 3rd, 4th … 11th, 12th, 13th … 21st, 22nd.
    static std::string GetNumberString(int id);

private:
    Grade() = default;

    std::string _name;
    int _id = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
