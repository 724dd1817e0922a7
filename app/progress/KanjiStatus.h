#pragma once

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

enum class KanjiStatus { None = -1, Available = 0, Done = 1 };

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
