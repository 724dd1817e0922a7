#include "tools/content/text/MaterialChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/progress/Constant.h"
#include "app/progress/Utf8.h"
#include "tools/content/text/Kana.h"
#include "tools/content/text/MecabReader.h"

namespace Content::Text {

using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

namespace {

constexpr int KANJI_PER_LESSON = 10;

std::string PracticeField(size_t n) { return fmt::format("p{0}", n); }

bool IsKnownField(const std::string& field) {
    if (field == "meaning" || field == "origin" || field == "readings") return true;
    if (std::find(MaterialChecks::TEST_FIELDS.begin(), MaterialChecks::TEST_FIELDS.end(), field) !=
        MaterialChecks::TEST_FIELDS.end()) {
        return true;
    }
    return field.size() == 2 && field[0] == 'p' && field[1] >= '1' && field[1] <= '8';
}

}  // namespace

bool MaterialChecks::IsWritableReading(const std::u32string& reading) {
    return !reading.empty() && std::all_of(reading.begin(), reading.end(), [](char32_t c) {
        const std::string kana = Utf8::Encode(c);
        return std::any_of(Constant::HIRAGANA_STROKES.begin(), Constant::HIRAGANA_STROKES.end(),
                           [&](const auto& entry) { return entry.first == kana; });
    });
}

int MaterialChecks::GradeOf(char32_t kanji) const {
    return _kanjidic.Grade(Utf8::Encode(kanji)).value_or(0);
}

std::vector<CheckedKanji> MaterialChecks::Check(const std::vector<LessonSource>& lessons, std::vector<Finding>& findings) {
    std::vector<CheckedKanji> result(_plan.kanji.size());
    for (size_t p = 0; p < _plan.kanji.size(); ++p) result[p].kanji = _plan.kanji[p];
    std::vector<bool> seen(_plan.kanji.size(), false);
    for (const LessonSource& lesson : lessons) {
        for (const KanjiMaterial& material : lesson.file.kanji) {
            const size_t position = _plan.kanji.find(material.kanji);
            const std::string name = Utf8::Encode(material.kanji);
            if (position == std::u32string::npos || static_cast<int>(position) / KANJI_PER_LESSON != lesson.lesson) {
                findings.push_back({material.file, material.firstLine, name, "lesson",
                                    fmt::format("{0} is not a kanji of lesson {1}", name, lesson.lesson)});
                continue;
            }
            if (seen[position]) {
                findings.push_back({material.file, material.firstLine, name, "lesson",
                                    "the kanji's records are split over two files"});
                continue;
            }
            seen[position] = true;
            CheckKanji(material, position, result[position], findings);
        }
    }
    for (size_t p = 0; p < _plan.kanji.size(); ++p) {
        if (!seen[p]) {
            findings.push_back({fmt::format("content/grade{0}/lessons/lesson{1:02}.txt", _plan.year, p / KANJI_PER_LESSON), 0,
                                Utf8::Encode(_plan.kanji[p]), "complete material", "the kanji has no records"});
        }
    }
    // No sentence may repeat another, anywhere in the grade.
    std::map<std::u32string, std::pair<std::string, int>> firstSeen;
    for (CheckedKanji& kanji : result) {
        std::vector<CheckedSentence*> all;
        for (CheckedSentence& s : kanji.practice) all.push_back(&s);
        for (auto& t : kanji.tests) {
            if (t) all.push_back(&*t);
        }
        for (CheckedSentence* s : all) {
            const std::u32string plain = s->sentence.PlainText();
            auto [it, fresh] = firstSeen.emplace(plain, std::make_pair(kanji.file, s->line));
            if (!fresh) {
                findings.push_back({kanji.file, s->line, Utf8::Encode(kanji.kanji), "no duplicate sentences",
                                    fmt::format("'{0}' repeats the sentence of {1}:{2}", Utf8::Encode(plain),
                                                it->second.first, it->second.second)});
                kanji.complete = false;
            }
        }
    }
    return result;
}

void MaterialChecks::CheckKanji(const KanjiMaterial& material, size_t position, CheckedKanji& out,
                                std::vector<Finding>& findings) {
    const size_t before = findings.size();
    const std::string name = Utf8::Encode(material.kanji);
    out.file = material.file;
    for (const auto& [field, line] : material.fields) {
        if (!IsKnownField(field)) {
            findings.push_back({material.file, line.line, name, "line format", fmt::format("unknown field '{0}'", field)});
        }
    }
    CheckProse(material, "meaning", 2, findings, out.meaning);
    CheckProse(material, "origin", 3, findings, out.origin);
    CheckReadings(material, findings, out);

    const size_t count = static_cast<size_t>(_plan.sampleCounts[position]);
    for (size_t n = 1; n <= 8; ++n) {
        const std::string field = PracticeField(n);
        const MaterialLine* line = material.Find(field);
        if (n > count) {
            if (line) {
                findings.push_back({material.file, line->line, name, "example count",
                                    fmt::format("{0} has {1} practice sentences; {2} is one too many", name, count, field)});
            }
            continue;
        }
        if (!line) {
            findings.push_back({material.file, material.firstLine, name, "example count",
                                fmt::format("{0} needs {1} practice sentences; {2} is missing", name, count, field)});
            continue;
        }
        if (auto sentence = CheckSentence(material, field, findings)) out.practice.push_back(std::move(*sentence));
    }
    for (size_t t = 0; t < TEST_FIELDS.size(); ++t) {
        if (!material.Find(TEST_FIELDS[t])) {
            findings.push_back({material.file, material.firstLine, name, "complete material",
                                fmt::format("the test problem {0} is missing", TEST_FIELDS[t])});
            continue;
        }
        out.tests[t] = CheckSentence(material, TEST_FIELDS[t], findings);
    }
    out.complete = findings.size() == before;
}

void MaterialChecks::CheckReadings(const KanjiMaterial& material, std::vector<Finding>& findings, CheckedKanji& out) {
    const std::string name = Utf8::Encode(material.kanji);
    const MaterialLine* line = material.Find("readings");
    if (!line) {
        findings.push_back({material.file, material.firstLine, name, "complete material", "the readings are missing"});
        return;
    }
    const Tools::KanjidicEntry* entry = _kanjidic.Find(name);
    auto known = [](const std::vector<std::string>& readings, const std::string& reading) {
        return std::any_of(readings.begin(), readings.end(), [&](std::string r) {
            std::erase(r, '-');
            return r == reading;
        });
    };
    std::string given;
    for (const std::string& r : entry ? entry->onReadings : std::vector<std::string>{}) given += (given.empty() ? "" : "、") + r;
    for (const std::string& r : entry ? entry->kunReadings : std::vector<std::string>{}) given += (given.empty() ? "" : "、") + r;
    const std::u32string value = Utf8::Decode(line->value);
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(U'、', start), value.size());
        const std::u32string part = value.substr(start, end - start);
        start = end + 1;
        const std::string reading = Utf8::Encode(part);
        const bool on = !part.empty() && std::all_of(part.begin(), part.end(), [](char32_t c) { return Kana::IsKatakana(c); });
        const bool kun = !part.empty() && !on && part.front() != U'.' && part.back() != U'.' &&
                         std::all_of(part.begin(), part.end(), [](char32_t c) { return Kana::IsHiragana(c) || c == U'.'; });
        if (!on && !kun) {
            findings.push_back({material.file, line->line, name, "readings",
                                fmt::format("'{0}' is neither an 音読み in katakana nor a 訓読み in hiragana", reading)});
        } else if (!entry || !known(on ? entry->onReadings : entry->kunReadings, reading)) {
            findings.push_back({material.file, line->line, name, "readings",
                                fmt::format("'{0}' is not a reading kanjidic gives {1} ({2})", reading, name, given)});
        } else {
            (on ? out.onReadings : out.kunReadings).push_back(reading);
        }
    }
}

void MaterialChecks::CheckProse(const KanjiMaterial& material, const std::string& field, size_t maxSentences,
                                std::vector<Finding>& findings, std::string& out) {
    const std::string name = Utf8::Encode(material.kanji);
    const MaterialLine* line = material.Find(field);
    if (!line) {
        findings.push_back({material.file, material.firstLine, name, "complete material",
                            fmt::format("the {0} is missing", field)});
        return;
    }
    const std::u32string text = Utf8::Decode(line->value);
    const size_t sentences = static_cast<size_t>(std::count(text.begin(), text.end(), U'。'));
    if (sentences < 1 || sentences > maxSentences || text.back() != U'。') {
        findings.push_back({material.file, line->line, name, "short prose",
                            fmt::format("the {0} is 1–{1} sentences, each ending in 。", field, maxSentences)});
    }
    for (char32_t c : text) {
        if (Kana::IsKanji(c) && c != material.kanji && (GradeOf(c) < 1 || GradeOf(c) >= _plan.year)) {
            findings.push_back({material.file, line->line, name, "grade rule",
                                fmt::format("{0} of grade {1} in the {2} has no furigana there; write it in kana",
                                            Utf8::Encode(c), GradeOf(c), field)});
        }
    }
    out = line->value;
}

std::optional<CheckedSentence> MaterialChecks::CheckSentence(const KanjiMaterial& material, const std::string& field,
                                                              std::vector<Finding>& findings) {
    const MaterialLine& line = *material.Find(field);
    const std::string name = Utf8::Encode(material.kanji);
    auto fault = [&](const char* rule, std::string message) {
        findings.push_back({material.file, line.line, name, rule, fmt::format("{0}: {1}", field, message)});
    };
    MarkupResult parsed = SentenceMarkup::Parse(Utf8::Decode(line.value), material.kanji);
    if (!parsed.sentence) {
        fault(parsed.error.find("does not contain") != std::string::npos ? "target kanji in target word" : "mark-up",
              parsed.error);
        return std::nullopt;
    }
    const Sentence& sentence = *parsed.sentence;
    const size_t before = findings.size();
    const std::u32string plain = sentence.PlainText();
    if (plain.size() < MIN_SENTENCE_LENGTH || plain.size() > MAX_SENTENCE_LENGTH) {
        fault("sentence length", fmt::format("'{0}' has {1} characters; a sentence has {2}–{3}", Utf8::Encode(plain),
                                             plain.size(), MIN_SENTENCE_LENGTH, MAX_SENTENCE_LENGTH));
    }
    for (const Segment& segment : sentence.segments) {
        if (segment.kind == SegmentKind::Ruby) {
            if (!Kana::HasKanji(segment.text) || !Kana::IsHiraganaOnly(segment.reading)) {
                fault("furigana", fmt::format("{{{0}|{1}}} must put hiragana over kanji", Utf8::Encode(segment.text),
                                             Utf8::Encode(segment.reading)));
            }
            continue;
        }
        if (segment.kind == SegmentKind::Target) {
            if (!Kana::IsHiraganaOnly(segment.reading)) {
                fault("reading", fmt::format("the reading '{0}' of {1} must be hiragana only",
                                             Utf8::Encode(segment.reading), Utf8::Encode(segment.text)));
            }
            continue;
        }
        for (char32_t c : segment.text) {
            if (!Kana::IsKanji(c) || c == material.kanji) continue;
            const int grade = GradeOf(c);
            if (grade < 1 || grade >= _plan.year) {
                fault("grade rule", fmt::format("{0} is of grade {1}: give it furigana {{{0}|..}} or write it in kana",
                                                Utf8::Encode(c), grade == 0 ? std::string("none") : std::to_string(grade)));
            }
        }
    }
    // Readings the child writes box by box must be kana of the stroke table.
    const bool readingCheck = field == "p1" || field == "p2";
    const bool readingTest = field == "t1y" || field == "t2y";
    if (readingCheck && !IsWritableReading(sentence.target.kanjiReading)) {
        fault("answer", fmt::format("the reading check asks for '{0}', which has a kana the child cannot write in a box",
                                    Utf8::Encode(sentence.target.kanjiReading)));
    }
    if (readingTest && !IsWritableReading(sentence.Reading())) {
        fault("answer", fmt::format("the test asks for '{0}', which has a kana the child cannot write in a box",
                                    Utf8::Encode(sentence.Reading())));
    }
    if (findings.size() != before) return std::nullopt;

    const std::optional<std::u32string> mecab = _mecab.ReadSpan(plain, sentence.TargetBegin(), sentence.TargetEnd());
    const bool agrees = mecab && *mecab == sentence.Reading();
    if (!agrees && line.reviewed.empty()) {
        fault("MeCab reading", fmt::format("MeCab reads {0} as '{1}', the line says '{2}'; fix the reading or add "
                                           "<TAB>reviewed: WHY",
                                           Utf8::Encode(sentence.Word()), mecab ? Utf8::Encode(*mecab) : "(no word boundary)",
                                           Utf8::Encode(sentence.Reading())));
        return std::nullopt;
    }
    return CheckedSentence{sentence, field, line.line, !line.reviewed.empty()};
}

}  // namespace Content::Text
