#pragma once
#include <memory>

#include "app/content/ExamData.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// The two problems of one kanji in one test kind. The problems are shared with the loader's table.
class ExamDataGroup {
public:
    ExamDataGroup() = default;
    ExamDataGroup(std::shared_ptr<ExamData> kanji, std::shared_ptr<ExamData> yomi)
        : kanjiData(std::move(kanji)), yomiData(std::move(yomi)) {}

    std::shared_ptr<ExamData> kanjiData;
    std::shared_ptr<ExamData> yomiData;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
