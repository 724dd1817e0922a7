#pragma once
// Reader of the kanjidic file (EDRDG, one kanji a line, EUC-JP): grade, stroke count and readings
// of each kanji, looked up by the kanji in UTF-8.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tools {

struct KanjidicEntry {
    std::string kanji;  // UTF-8
    int grade = 0;      // school grade 1–6, 8 other jouyou, 9–10 jinmeiyou; 0 when none
    int strokes = 0;    // the accepted stroke count (the first S field); 0 when none
    std::vector<int> otherStrokes;           // further S fields: common miscounts
    std::vector<std::string> onReadings;     // katakana, as in the file (ア, -ガ)
    std::vector<std::string> kunReadings;    // hiragana with the okurigana dot (つ.ぐ) and affix dashes
    std::vector<std::string> nameReadings;   // the readings after T1 (nanori)
    std::vector<std::string> meanings;       // the English glosses without braces
};

class Kanjidic {
public:
    static constexpr const char* DEFAULT_FILE = "/usr/share/edict/kanjidic";

    // Reads and converts the file. Nothing (and the failure logged) when it is missing or is not
    // EUC-JP text.
    static std::optional<Kanjidic> Load(const std::filesystem::path& file = DEFAULT_FILE);
    // Parses UTF-8 text of the kanjidic format; comment lines (#) are skipped.
    static Kanjidic Parse(std::string_view text);

    // Nothing for a kanji that is not in the file.
    const KanjidicEntry* Find(std::string_view kanji) const;
    std::optional<int> Grade(std::string_view kanji) const;
    std::optional<int> Strokes(std::string_view kanji) const;
    // The kanji of that grade, in file order (JIS order).
    std::vector<std::string> KanjiOfGrade(int grade) const;

    const std::vector<KanjidicEntry>& entries() const { return _entries; }

private:
    std::vector<KanjidicEntry> _entries;
    std::unordered_map<std::string, size_t> _byKanji;
};

}  // namespace Tools
