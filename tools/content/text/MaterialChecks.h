#pragma once
// The rules every authored kanji record obeys before anything is built from it.
#include <array>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/text/LessonFile.h"
#include "tools/content/text/Sentence.h"

namespace Content::Text {

class MecabReader;

// One authored sentence that passed its checks, with where it came from.
struct CheckedSentence {
    Sentence sentence;
    std::string field;  // "p1", "t1k", …
    int line = 0;
    bool reviewed = false;
};

// The material of one kanji of the grade, as far as it was found and valid.
struct CheckedKanji {
    char32_t kanji = 0;
    std::string file;
    std::string meaning;
    std::string origin;
    // The readings taught in elementary school, as authored: 音読み in katakana, 訓読み in hiragana
    // with the okurigana after a dot (さか.える), each one kanjidic gives too.
    std::vector<std::string> onReadings;
    std::vector<std::string> kunReadings;
    int readingsLine = 0;
    // Readings of the readings line that no sentence of the grade asks, each reviewed by a person.
    std::vector<std::string> unasked;
    std::vector<CheckedSentence> practice;  // p1 … pn
    // Test problems: 0 = t1k (test 1, write the kanji), 1 = t1y (test 1, read), 2 = t2k, 3 = t2y.
    std::array<std::optional<CheckedSentence>, 4> tests;
    bool complete = false;  // every piece is there and passed
};

// The grade the material is written for: its kanji in teaching order, and the number of
// practice sentences of each. Kanji of the years before `year` stand bare in its sentences.
struct GradePlan {
    int year = 0;  // 1-6
    std::u32string kanji;
    std::span<const int> sampleCounts;
};

struct LessonSource {
    int lesson = 0;
    LessonFile file;
};

class MaterialChecks {
public:
    static constexpr std::array<const char*, 4> TEST_FIELDS = {"t1k", "t1y", "t2k", "t2y"};
    static constexpr size_t MIN_SENTENCE_LENGTH = 6;
    static constexpr size_t MAX_SENTENCE_LENGTH = 30;

    MaterialChecks(const GradePlan& plan, const Tools::Kanjidic& kanjidic, MecabReader& mecab)
        : _plan(plan), _kanjidic(kanjidic), _mecab(mecab) {}

    // One entry per kanji of the plan, in teaching order; every fault goes to `findings`.
    std::vector<CheckedKanji> Check(const std::vector<LessonSource>& lessons, std::vector<Finding>& findings);

    // Whether a reading can be written box by box in the checks: every kana is in the stroke table.
    static bool IsWritableReading(const std::u32string& reading);
    // How a reading of the readings line sounds inside a word: its stem in hiragana (さか.える → さか),
    // voiced at the start (はな → ばな, ひょう → ぴょう) and with a last つ, ち, く or き doubled
    // (がく → がっ, いち → いっ), or before an okurigana つ (よ.つ → よっ). Readings with one stem are
    // asked by the same sentences.
    static std::set<std::u32string> SpokenForms(const std::string& reading);

private:
    void CheckKanji(const KanjiMaterial& material, size_t position, CheckedKanji& out, std::vector<Finding>& findings);
    std::optional<CheckedSentence> CheckSentence(const KanjiMaterial& material, const std::string& field,
                                                 std::vector<Finding>& findings);
    void CheckProse(const KanjiMaterial& material, const std::string& field, size_t maxSentences,
                    std::vector<Finding>& findings, std::string& out);
    void CheckReadings(const KanjiMaterial& material, std::vector<Finding>& findings, CheckedKanji& out);
    void CheckUnasked(const KanjiMaterial& material, std::vector<Finding>& findings, CheckedKanji& out);
    // Every reading on a kanji's readings line is asked by some sentence of the grade, or is on the
    // kanji's reviewed unasked line (and then asked nowhere).
    void CheckReadingsAsked(std::vector<CheckedKanji>& kanji, std::vector<Finding>& findings) const;
    int GradeOf(char32_t kanji) const;

    const GradePlan& _plan;
    const Tools::Kanjidic& _kanjidic;
    MecabReader& _mecab;
};

}  // namespace Content::Text
