#pragma once
#include <string>

#include "app/content/ContentTypes.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// One test problem: the expected answer, the problem sentence and, for kanji problems, the kanji.
class ExamData {
public:
    ExamData() = default;
    ExamData(std::string name, ImageAsset sample) : name(std::move(name)), sample(std::move(sample)) {}

    // Sets the answer that the problem names and that a written answer is compared with.
    void SetName(const std::string& text) {
        name = text;
        answer = text;
    }

    std::string name;
    std::string answer;
    ImageAsset sample;
    ImageAsset kanjiSprite;
    // A kanji problem's sentence with the kanji in place of the box, shown after a right answer.
    ImageAsset answered;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
