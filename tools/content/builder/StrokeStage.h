#pragma once
// Loads the strokes of every kanji of a grade (patches applied) and checks each against the
// independent sources: kanjidic's stroke count, the app's stroke-count table and kanjidraw's
// start and end points. Any disagreement stops the build.
#include <optional>
#include <string>
#include <vector>

#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/strokes/KanjiDrawData.h"
#include "tools/content/strokes/StrokeCheck.h"
#include "tools/content/strokes/StrokeData.h"

namespace Content {

struct StrokeSources {
    const StrokeDatabase& strokes;
    const KanjiDrawData& kanjidraw;
    const Tools::Kanjidic& kanjidic;
};

class StrokeStage {
public:
    // The grade's kanji in official order (index = data index); nullopt after logging every kanji
    // that is missing or fails a check.
    static std::optional<std::vector<KanjiStrokes>> LoadGrade(int gradeId, const StrokeSources& sources);
    // Every check of one kanji; `tableCount` is its entry of the stroke-count table.
    static std::optional<StrokeCheck::Failure> Check(const KanjiStrokes& kanji, int tableCount, const StrokeSources& sources);
};

}  // namespace Content
