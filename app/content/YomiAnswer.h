#pragma once
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::GradeData {

// The readings (or reading-and-meaning lines) of one kanji.
class YomiAnswer {
public:
    std::vector<std::string> yomi;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeData
