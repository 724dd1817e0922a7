#pragma once
// The progress tree: one slot per grade id 0–5, of which only the current grade's is filled.
#include <array>
#include <optional>

#include "app/progress/Grade.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class Grades {
public:
    static constexpr int GRADE_COUNT = 6;

    std::array<std::optional<Grade>, GRADE_COUNT> grades;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
