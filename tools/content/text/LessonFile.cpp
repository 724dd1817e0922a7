#include "tools/content/text/LessonFile.h"

#include <fmt/format.h>

#include <sstream>

#include "app/progress/Utf8.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

const MaterialLine* KanjiMaterial::Find(const std::string& field) const {
    auto it = fields.find(field);
    return it == fields.end() ? nullptr : &it->second;
}

std::string Finding::ToString() const {
    return fmt::format("{0}:{1}: {2}: {3}: {4}", file, line, kanji.empty() ? "-" : kanji, rule, message);
}

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return parts;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

}  // namespace

LessonFile LessonFile::Read(const std::string& displayName, const std::string& text, std::vector<Finding>& findings) {
    LessonFile file;
    file.name = displayName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    auto fault = [&](const std::string& kanji, const std::string& message) {
        findings.push_back({displayName, number, kanji, "line format", message});
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlank(line) || line.front() == '#') continue;
        std::vector<std::string> parts = SplitTabs(line);
        const std::u32string kanji = Utf8::Decode(parts[0]);
        if (kanji.size() != 1) {
            fault(parts[0], "a record starts with one kanji and a TAB");
            continue;
        }
        if (parts.size() < 3 || parts.size() > 4 || parts[1].empty() || parts[2].empty()) {
            fault(parts[0], "a record is KANJI<TAB>FIELD<TAB>VALUE with an optional <TAB>reviewed: WHY");
            continue;
        }
        MaterialLine record{parts[2], {}, number};
        if (parts.size() == 4) {
            const std::string mark = "reviewed:";
            if (parts[3].rfind(mark, 0) != 0 || IsBlank(parts[3].substr(mark.size()))) {
                fault(parts[0], "the 4th column must be 'reviewed: WHY' with a reason");
                continue;
            }
            record.reviewed = parts[3].substr(parts[3].find_first_not_of(' ', mark.size()));
        }
        KanjiMaterial* material = nullptr;
        for (KanjiMaterial& known : file.kanji) {
            if (known.kanji == kanji[0]) material = &known;
        }
        if (!material) {
            file.kanji.push_back({kanji[0], displayName, number, {}});
            material = &file.kanji.back();
        }
        if (material->fields.count(parts[1])) {
            fault(parts[0], fmt::format("field '{0}' is given twice (first on line {1})", parts[1],
                                        material->fields[parts[1]].line));
            continue;
        }
        material->fields.emplace(parts[1], std::move(record));
    }
    return file;
}

}  // namespace Content::Text
