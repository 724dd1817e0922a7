#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/ForcedCandidateUseKanji.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// A candidate table as read from JSON: {"inacurate_kanji": [{"kanji", "grade", "id", "inacurate"}]}.
class InaccurateKanji {
public:
    class KanjiData {
    public:
        KanjiData() = default;
        KanjiData(int grade, int id, std::string kanji) : grade(grade), id(id), kanji(std::move(kanji)) {}

        // A missing look-alike list becomes an empty one, stored back into this entry.
        ForcedCandidateUseKanji ConvertToForcedCandidateKanji();

        int grade = 0;
        int id = 0;
        std::string kanji;
        std::optional<std::vector<std::string>> inacurate;
    };

    // Reads a table; nullopt when the text is not JSON or not of the table's shape (logged with
    // the label). Keys the table lacks keep their constructed values.
    static std::optional<InaccurateKanji> FromJson(std::string_view text, std::string_view label);

    std::vector<ForcedCandidateUseKanji> ConvertToForcedCandidateKanji();

    std::vector<KanjiData> inacurate_kanji;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
