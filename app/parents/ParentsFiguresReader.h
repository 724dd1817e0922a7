#pragma once
// Reads the parents' figures of the current grade from the stored progress: the tree for what
// exists (lessons, kanji, tests), the progress repository for what the child did. For the parents'
// page and the report; reads only, never writes.
#include <string>

#include "app/parents/ParentsFigures.h"
#include "app/parents/ParentsReport.h"

namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayDataManager;
}

namespace Tarvesk::Omblen::Stelvane::Parents {

class ParentsFiguresReader {
public:
    // The figures as of review day `today`; empty lists where the grade has no progress yet.
    static ParentsFigures Read(Managers::PlayDataManager& data, int today);
    // The report's material: the figures, the name tag, and the writings and names of the kanji.
    static ParentsReport::Material ReportMaterial(Managers::PlayDataManager& data, int today);
    // Writes the report of the current grade to `file` (ParentsReport::Write).
    static ParentsReport::Result WriteReport(Managers::PlayDataManager& data, int today, const std::filesystem::path& file);
    // The kanji at a teaching position of the grade, as the content has it; empty when unknown.
    static std::string KanjiName(Managers::PlayDataManager& data, int grade, int position);
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
