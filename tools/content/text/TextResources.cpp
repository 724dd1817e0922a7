#include "tools/content/text/TextResources.h"


#include "app/progress/Utf8.h"
#include "engine/storage/Files.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;
using nlohmann::json;

namespace {

json YomiEntries(const std::vector<std::vector<std::string>>& lists) {
    json entries = json::array();
    for (const auto& list : lists) entries.push_back({{"yomi", list}});
    return {{"yomi_answers", entries}};
}

std::string WithoutDashes(std::string reading) {
    std::erase(reading, '-');
    return reading;
}

std::string JoinUnique(const std::vector<std::string>& readings) {
    std::vector<std::string> seen;
    std::string out;
    for (const std::string& r : readings) {
        if (r.empty() || std::find(seen.begin(), seen.end(), r) != seen.end()) continue;
        seen.push_back(r);
        out += (out.empty() ? "" : "、") + r;
    }
    return out;
}

}  // namespace

json TextResources::Origins(const std::vector<CheckedKanji>& kanji) {
    json naris = json::array();
    for (const CheckedKanji& k : kanji) naris.push_back(k.origin);
    return {{"Naris", naris}};
}

json TextResources::ReadingCheckAnswers(const std::vector<CheckedKanji>& kanji) {
    std::vector<std::vector<std::string>> lists;
    for (const CheckedKanji& k : kanji) {
        std::vector<std::string> readings;
        for (size_t i = 0; i < k.practice.size() && i < 2; ++i) {
            readings.push_back(Utf8::Encode(k.practice[i].sentence.target.kanjiReading));
        }
        lists.push_back(readings);
    }
    return YomiEntries(lists);
}

json TextResources::TestAnswers(const std::vector<CheckedKanji>& kanji, int test) {
    const size_t slot = test == 1 ? 1 : 3;  // t1y or t2y
    std::vector<std::vector<std::string>> lists;
    for (const CheckedKanji& k : kanji) {
        std::vector<std::string> answer;
        if (k.tests[slot]) answer.push_back(Utf8::Encode(k.tests[slot]->sentence.Reading()));
        lists.push_back(answer);
    }
    return YomiEntries(lists);
}

std::string TextResources::KunWithOkurigana(const std::string& kun) {
    std::string reading = WithoutDashes(kun);
    const size_t dot = reading.find('.');
    if (dot == std::string::npos) return reading;
    return reading.substr(0, dot) + "(" + reading.substr(dot + 1) + ")";
}

json TextResources::ReadingAndMeaningLines(const std::vector<CheckedKanji>& kanji) {
    std::vector<std::vector<std::string>> lists;
    for (const CheckedKanji& k : kanji) {
        std::vector<std::string> lines;
        std::vector<std::string> kun;
        for (const std::string& r : k.kunReadings) kun.push_back(KunWithOkurigana(r));
        if (!k.onReadings.empty()) lines.push_back("音読み：" + JoinUnique(k.onReadings));
        if (!kun.empty()) lines.push_back("訓読み：" + JoinUnique(kun));
        if (!k.meaning.empty()) lines.push_back("意味：" + k.meaning);
        for (size_t i = 0; i + 1 < lines.size(); ++i) lines[i] += "\n";
        lists.push_back(lines);
    }
    return YomiEntries(lists);
}

json TextResources::CandidateTable(const std::vector<CandidateEntry>& entries, int gradeId) {
    json table = json::array();
    for (const CandidateEntry& e : entries) {
        table.push_back({{"kanji", Utf8::Encode(e.kanji)}, {"grade", gradeId}, {"id", e.id}, {"inacurate", e.lookalikes}});
    }
    return {{"inacurate_kanji", table}};
}

bool TextResources::WriteIfChanged(const std::filesystem::path& file, const json& value) {
    const std::string text = value.dump(1) + "\n";
    if (Engine::Files::Exists(file) && Engine::Files::ReadText(file) == text) return true;
    return Engine::Files::WriteAtomic(file, text);
}

}  // namespace Content::Text
