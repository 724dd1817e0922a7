#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "app/content/YomiAnswer.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {

// A reading list: {"yomi_answers": [{"yomi": [...]}, ...]}; entry i belongs to data index i.
class YomiAnswers {
public:
    // Reads over a fresh list, so a text without "yomi_answers" gives an empty list; a text that
    // is not JSON of this shape is logged with the label and gives an empty list too.
    static YomiAnswers FromJson(std::string_view text, std::string_view label);

    std::vector<YomiAnswer> yomi_answers;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
