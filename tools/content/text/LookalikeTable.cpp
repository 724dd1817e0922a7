#include "tools/content/text/LookalikeTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "app/progress/Utf8.h"
#include "tools/content/strokes/StrokeLikeness.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

CandidateTables LookalikeTable::Read(const std::string& displayName, const std::string& text,
                                     const std::u32string& gradeKanji, const Tools::Kanjidic& kanjidic,
                                     std::vector<Finding>& findings) {
    CandidateTables tables;
    // The lesson-file reader knows the KANJI<TAB>FIELD<TAB>VALUE lines; here FIELD names the table.
    std::vector<Finding> lineFaults;
    LessonFile lines = LessonFile::Read(displayName, text, lineFaults);
    findings.insert(findings.end(), lineFaults.begin(), lineFaults.end());
    for (const KanjiMaterial& material : lines.kanji) {
        const std::string name = Utf8::Encode(material.kanji);
        const size_t id = gradeKanji.find(material.kanji);
        for (const auto& [table, line] : material.fields) {
            auto fault = [&](std::string message) {
                findings.push_back({displayName, line.line, name, "look-alike table", std::move(message)});
            };
            if (table != "inacurate" && table != "forced") {
                fault(fmt::format("unknown table '{0}' (inacurate or forced)", table));
                continue;
            }
            if (id == std::u32string::npos) {
                fault(fmt::format("{0} is not a kanji of this grade", name));
                continue;
            }
            CandidateEntry entry{material.kanji, static_cast<int>(id), {}};
            const std::u32string listed = line.value == "-" ? U"" : Utf8::Decode(line.value);
            for (char32_t c : listed) {
                const std::string other = Utf8::Encode(c);
                const int grade = kanjidic.Grade(other).value_or(0);
                if (grade < 1 || grade > 6) {
                    fault(fmt::format("{0} is not a kanji of grades 1–6", other));
                } else if (c == material.kanji ||
                           std::find(entry.lookalikes.begin(), entry.lookalikes.end(), other) != entry.lookalikes.end()) {
                    fault(fmt::format("{0} is listed twice or is the kanji itself", other));
                } else {
                    entry.lookalikes.push_back(other);
                }
            }
            if (table == "inacurate" && entry.lookalikes.empty()) fault("a look-alike entry lists at least one kanji");
            (table == "inacurate" ? tables.inacurate : tables.forced).push_back(std::move(entry));
        }
    }
    auto byId = [](const CandidateEntry& a, const CandidateEntry& b) { return a.id < b.id; };
    std::sort(tables.inacurate.begin(), tables.inacurate.end(), byId);
    std::sort(tables.forced.begin(), tables.forced.end(), byId);
    return tables;
}

int LookalikeTable::AddDerived(CandidateTables& tables, const std::u32string& gradeKanji, const Tools::Kanjidic& kanjidic,
                               const StrokeDatabase& strokes) {
    std::vector<KanjiStrokes> others;
    for (int grade = 1; grade <= 6; ++grade)
        for (const std::string& kanji : kanjidic.KanjiOfGrade(grade))
            if (std::optional<KanjiStrokes> data = strokes.Get(kanji)) others.push_back(std::move(*data));
    int added = 0;
    for (size_t id = 0; id < gradeKanji.size(); ++id) {
        const std::optional<KanjiStrokes> own = strokes.Get(Utf8::Encode(gradeKanji[id]));
        if (!own) continue;
        std::vector<const KanjiStrokes*> found;
        for (const KanjiStrokes& other : others)
            if (StrokeLikeness::AreLookalikes(*own, other)) found.push_back(&other);
        if (found.empty()) continue;
        auto apart = [&](const KanjiStrokes* other) {
            return std::abs(static_cast<int>(other->strokes.size()) - static_cast<int>(own->strokes.size()));
        };
        std::stable_sort(found.begin(), found.end(), [&](auto* a, auto* b) { return apart(a) < apart(b); });
        auto entry = std::find_if(tables.inacurate.begin(), tables.inacurate.end(),
                                  [&](const CandidateEntry& e) { return e.kanji == gradeKanji[id]; });
        if (entry == tables.inacurate.end()) {
            tables.inacurate.push_back({gradeKanji[id], static_cast<int>(id), {}});
            entry = std::prev(tables.inacurate.end());
        }
        size_t kept = 0;
        for (const KanjiStrokes* other : found) {
            if (kept == MAX_DERIVED) break;
            if (std::find(entry->lookalikes.begin(), entry->lookalikes.end(), other->kanji) != entry->lookalikes.end()) continue;
            entry->lookalikes.push_back(other->kanji);
            ++kept;
            ++added;
        }
    }
    std::sort(tables.inacurate.begin(), tables.inacurate.end(),
              [](const CandidateEntry& a, const CandidateEntry& b) { return a.id < b.id; });
    return added;
}

}  // namespace Content::Text
