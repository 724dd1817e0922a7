#pragma once
// The shipped text resources made from the checked material: JSON objects in the layouts the
// content loader reads, one entry per data index (= teaching position in this grade).
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/text/LookalikeTable.h"
#include "tools/content/text/MaterialChecks.h"

namespace Content::Text {

class TextResources {
public:
    // {"Naris": [origin text, …]}
    static nlohmann::json Origins(const std::vector<CheckedKanji>& kanji);
    // {"yomi_answers": [{"yomi": [the kanji's part of the reading of p1, p2]}, …]}
    static nlohmann::json ReadingCheckAnswers(const std::vector<CheckedKanji>& kanji);
    // The whole readings of test problem t1y (test = 1) or t2y (test = 2).
    static nlohmann::json TestAnswers(const std::vector<CheckedKanji>& kanji, int test);
    // The school readings and the meaning of each kanji, one line an entry; the app joins them
    // without separator.
    static nlohmann::json ReadingAndMeaningLines(const std::vector<CheckedKanji>& kanji);
    // {"inacurate_kanji": [{"kanji", "grade", "id", "inacurate"}, …]}
    static nlohmann::json CandidateTable(const std::vector<CandidateEntry>& entries, int gradeId);

    // "いと.しい" → "いと(しい)"; affix dashes dropped.
    static std::string KunWithOkurigana(const std::string& kun);

    // Writes the JSON text when it differs from what the file holds; false (logged) on failure.
    static bool WriteIfChanged(const std::filesystem::path& file, const nlohmann::json& json);
};

}  // namespace Content::Text
