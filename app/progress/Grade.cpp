#include "app/progress/Grade.h"

#include <cstdlib>

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

Grade::Grade(int id) : _name(GetNumberString(id) + " Grade"), _id(id) {
    contents.reserve(CONTENT_COUNT);
    for (int c = 0; c < CONTENT_COUNT; ++c) contents.emplace_back(id, c);
    examContents.reserve(EXAM_CONTENT_COUNT);
    for (int e = 0; e < EXAM_CONTENT_COUNT; ++e) examContents.emplace_back(id, e);
}

std::string Grade::GetNumberString(int id) {
    const int number = id + 1;
    const int lastTwo = std::abs(number % 100);
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (lastTwo % 10) {
            case 1: suffix = "st"; break;
            case 2: suffix = "nd"; break;
            case 3: suffix = "rd"; break;
            default: break;
        }
    }
    return std::to_string(number) + suffix;
}

std::string Grade::ToJson() const {
    JsonFields::OrderedJson object;
    object["_name"] = _name;
    object["contents"] = JsonFields::WriteArray(contents);
    object["examContents"] = JsonFields::WriteArray(examContents);
    return object.dump();
}

std::optional<Grade> Grade::FromJson(std::string_view text, std::string& error) {
    auto object = JsonFields::Json::parse(text, nullptr, false);
    if (object.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!object.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Grade grade;
    if (!JsonFields::Read(object, "_name", grade._name) ||
        !JsonFields::ReadArray(object, "contents", grade.contents, Content::ReadJson) ||
        !JsonFields::ReadArray(object, "examContents", grade.examContents, ExamContent::ReadJson)) {
        error = "a member has the wrong type";
        return std::nullopt;
    }
    if (grade.contents.size() != CONTENT_COUNT || grade.examContents.size() != EXAM_CONTENT_COUNT) {
        error = "it holds " + std::to_string(grade.contents.size()) + " contents and " +
                std::to_string(grade.examContents.size()) + " test kinds instead of 5 and 2";
        return std::nullopt;
    }
    return grade;
}

void Grade::ReinitializeExamData() {
    for (ExamContent& examContent : examContents) {
        for (Exam& exam : examContent.exams) exam.InitScore();
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
