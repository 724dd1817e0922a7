#pragma once
// The authored records of one lesson file (content/grade4/lessons/lessonNN.txt): one line per
// record, "KANJI<TAB>FIELD<TAB>VALUE[<TAB>reviewed: WHY]".
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Content::Text {

struct MaterialLine {
    std::string value;
    std::string reviewed;  // the WHY of a "reviewed: WHY" column, empty when not reviewed
    int line = 0;
};

struct KanjiMaterial {
    char32_t kanji = 0;
    std::string file;  // as it is named in messages (path from the repository root)
    int firstLine = 0;
    std::map<std::string, MaterialLine> fields;

    const MaterialLine* Find(const std::string& field) const;
};

// A fault of the authored material: where it is, which kanji, which rule.
struct Finding {
    std::string file;
    int line = 0;
    std::string kanji;
    std::string rule;
    std::string message;

    std::string ToString() const;
};

struct LessonFile {
    std::string name;  // the display name of the file
    std::vector<KanjiMaterial> kanji;  // in the order of their first line

    // Reads `text` (the file's content); faults of the line format go to `findings`.
    static LessonFile Read(const std::string& displayName, const std::string& text, std::vector<Finding>& findings);
};

}  // namespace Content::Text
