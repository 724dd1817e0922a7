#pragma once
// The two candidate tables of the kanji check, as authored in content/grade4/lookalikes.txt (its
// format is described at the top of that file).
#include <string>
#include <vector>

#include "tools/common/kanjidic/Kanjidic.h"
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
};

}  // namespace Content::Text
