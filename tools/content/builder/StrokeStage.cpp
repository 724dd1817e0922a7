#include "tools/content/builder/StrokeStage.h"

#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "engine/log/Log.h"

namespace Content {

using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Tarvesk::Omblen::Stelvane::Utilities::Utf8;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

std::optional<StrokeCheck::Failure> StrokeStage::Check(const KanjiStrokes& kanji, int tableCount,
                                                       const StrokeSources& sources) {
    auto dictionaryCount = sources.kanjidic.Strokes(kanji.kanji);
    if (!dictionaryCount) return StrokeCheck::Failure{0, kanji.kanji + " is not in kanjidic"};
    if (auto failure = StrokeCheck::CompareCount(kanji, *dictionaryCount, "kanjidic")) return failure;
    if (auto failure = StrokeCheck::CompareCount(kanji, tableCount, "the stroke-count table KANJI_TOTAL_STROKES"))
        return failure;
    auto reference = sources.kanjidraw.Get(kanji.kanji);
    if (!reference) return StrokeCheck::Failure{0, kanji.kanji + " is not in the kanjidraw data"};
    return StrokeCheck::CompareEnds(kanji, *reference);
}

std::optional<std::vector<KanjiStrokes>> StrokeStage::LoadGrade(int gradeId, const StrokeSources& sources) {
    std::u32string_view list = OrderGenerator::KANJI_ORIGIN()[gradeId];
    auto table = Constant::KANJI_TOTAL_STROKES[gradeId];
    std::vector<KanjiStrokes> grade;
    int failures = 0;
    for (size_t d = 0; d < list.size(); ++d) {
        std::string kanji = Utf8::Encode(list[d]);
        auto strokes = sources.strokes.Get(kanji);
        if (!strokes) {
            ++failures;
            continue;
        }
        int tableCount = d < table.size() ? table[d] : 0;
        if (auto failure = Check(*strokes, tableCount, sources)) {
            if (failure->strokeNumber > 0)
                Engine::Log::Error("stroke check failed for {0}, stroke {1}: {2}", kanji, failure->strokeNumber, failure->message);
            else
                Engine::Log::Error("stroke check failed for {0}: {1}", kanji, failure->message);
            ++failures;
            continue;
        }
        grade.push_back(std::move(*strokes));
    }
    if (failures > 0) {
        Engine::Log::Error("{0} kanji of grade {1} failed the stroke checks; fix their patches under content/",
                           failures, gradeId + 1);
        return std::nullopt;
    }
    return grade;
}

}  // namespace Content
