#pragma once
// The two candidate tables of the kanji check, as authored in content/grade4/lookalikes.txt (its
// format is described at the top of that file).
#include <string>
#include <vector>

#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/strokes/StrokeData.h"
#include "tools/content/text/LessonFile.h"

namespace Content::Text {

struct CandidateEntry {
    char32_t kanji = 0;
    int id = 0;  // the kanji's data index in the grade
    std::vector<std::string> lookalikes;
};

struct CandidateTables {
    std::vector<CandidateEntry> inacurate;  // look-alikes: "inacurate_kanji"
    std::vector<CandidateEntry> forced;     // judged from candidates: "forced_candidates"
};

class LookalikeTable {
public:
    // `gradeKanji` is the grade's kanji list (data index = position); faults go to `findings`.
    static CandidateTables Read(const std::string& displayName, const std::string& text, const std::u32string& gradeKanji,
                                const Tools::Kanjidic& kanjidic, std::vector<Finding>& findings);

    // Look-alikes found in the stroke data kept per kanji: those closest in stroke count.
    static constexpr size_t MAX_DERIVED = 6;

    // Adds to the look-alike table the kanji of grades 1–6 whose strokes make them look-alikes of
    // a kanji of the grade (StrokeLikeness), after the authored ones and at most MAX_DERIVED per
    // kanji; a kanji without data is left out. The number of look-alikes added.
    static int AddDerived(CandidateTables& tables, const std::u32string& gradeKanji, const Tools::Kanjidic& kanjidic,
                          const StrokeDatabase& strokes);
};

}  // namespace Content::Text
