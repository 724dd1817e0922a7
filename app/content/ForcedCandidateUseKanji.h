#pragma once
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::GradeData {

// A kanji (grade, data index) with the look-alike kanji listed for it. A value: copied, not shared.
class ForcedCandidateUseKanji {
public:
    ForcedCandidateUseKanji(int grade, int kanjiId, std::vector<std::string> excluded)
        : grade(grade), kanjiId(kanjiId), excludedKanji(std::move(excluded)) {}

    int GetGrade() const { return grade; }
    int GetId() const { return kanjiId; }
    const std::vector<std::string>& GetExcludedKanji() const { return excludedKanji; }

    int grade;
    int kanjiId;
    std::vector<std::string> excludedKanji;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
