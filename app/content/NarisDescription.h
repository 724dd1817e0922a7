#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::GradeData {

// The origin texts of a grade: {"Naris": [...]}; item i belongs to data index i.
class NarisDescription {
public:
    // A text that is not JSON of this shape is logged with the label and gives an empty list.
    static NarisDescription FromJson(std::string_view text, std::string_view label);

    std::vector<std::string> Naris;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
