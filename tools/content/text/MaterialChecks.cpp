#include "tools/content/text/MaterialChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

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
    if (field == "meaning" || field == "origin" || field == "readings" || field == "unasked") return true;
    if (std::find(MaterialChecks::TEST_FIELDS.begin(), MaterialChecks::TEST_FIELDS.end(), field) !=
        MaterialChecks::TEST_FIELDS.end()) {
        return true;
    }
    return field.size() == 2 && field[0] == 'p' && field[1] >= '1' && field[1] <= '8';
}

// The parts of a list joined by 、 ("アイ、いと.しい"); an empty part stays as an empty string.
std::vector<std::u32string> SplitList(const std::u32string& value) {
    std::vector<std::u32string> parts;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(U'、', start), value.size());
        parts.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

bool MaterialChecks::IsWritableReading(const std::u32string& reading) {
    return !reading.empty() && std::all_of(reading.begin(), reading.end(), [](char32_t c) {
        const std::string kana = Utf8::Encode(c);
        return std::any_of(Constant::HIRAGANA_STROKES.begin(), Constant::HIRAGANA_STROKES.end(),
                           [&](const auto& entry) { return entry.first == kana; });
    });
}

std::set<std::u32string> MaterialChecks::SpokenForms(const std::string& reading) {
    const std::u32string written = Utf8::Decode(reading);
    const std::u32string stem = Kana::ToHiragana(written.substr(0, written.find(U'.')));
    std::set<std::u32string> starts{stem};
    static const std::u32string PLAIN = U"かきくけこさしすせそたちつてとはひふへほ";
    static const std::u32string VOICED = U"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
    static const std::u32string HALF_VOICED = U"ぱぴぷぺぽ";
    if (const size_t at = stem.empty() ? std::u32string::npos : PLAIN.find(stem.front()); at != std::u32string::npos) {
        starts.insert(VOICED[at] + stem.substr(1));
        if (at >= 15) starts.insert(HALF_VOICED[at - 15] + stem.substr(1));
    }
    std::set<std::u32string> forms = starts;
    // よ.つ in よっつ, み.つ in みっつ.
    if (const size_t dot = written.find(U'.'); dot != std::u32string::npos && written.substr(dot + 1, 1) == U"つ") {
        forms.insert(stem + U"っ");
    }
    for (const std::u32string& form : starts) {
        if (form.size() > 1 && std::u32string_view(U"つちくき").find(form.back()) != std::u32string_view::npos) {
            forms.insert(form.substr(0, form.size() - 1) + U"っ");
        }
    }
    return forms;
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
    CheckReadingsAsked(result, findings);
    return result;
}

void MaterialChecks::CheckReadingsAsked(std::vector<CheckedKanji>& kanji, std::vector<Finding>& findings) const {
    // What the grade asks of each kanji: its own part of every target word it has, and in the
    // tests' reading problems (the child reads the whole word) also the part of one other kanji
    // standing alone before or after it in the word (追<きゅう> asks 追 for つい).
    std::map<char32_t, std::set<std::u32string>> asked;
    for (const CheckedKanji& k : kanji) {
        auto note = [&](const CheckedSentence& s) {
            const TargetWord& t = s.sentence.target;
            asked[k.kanji].insert(t.kanjiReading);
            if (s.field != "t1y" && s.field != "t2y") return;
            const std::u32string word = s.sentence.Word();
            if (t.kanjiOffset == 1 && Kana::IsKanji(word.front())) asked[word.front()].insert(t.readingBefore);
            if (t.kanjiOffset + 2 == word.size() && Kana::IsKanji(word.back())) asked[word.back()].insert(t.readingAfter);
        };
        for (const CheckedSentence& s : k.practice) note(s);
        for (const auto& t : k.tests) {
            if (t) note(*t);
        }
    }
    for (CheckedKanji& k : kanji) {
        if (!k.complete) continue;
        const std::string name = Utf8::Encode(k.kanji);
        std::vector<std::string> readings = k.onReadings;
        readings.insert(readings.end(), k.kunReadings.begin(), k.kunReadings.end());
        const std::set<std::u32string>& sentences = asked[k.kanji];
        for (const std::string& reading : readings) {
            const std::set<std::u32string> forms = SpokenForms(reading);
            const bool isAsked = std::any_of(forms.begin(), forms.end(), [&](const auto& f) { return sentences.count(f) > 0; });
            const bool listed = std::find(k.unasked.begin(), k.unasked.end(), reading) != k.unasked.end();
            if (!isAsked && !listed) {
                findings.push_back({k.file, k.readingsLine, name, "readings asked",
                                    fmt::format("no sentence of grade {0} asks the reading '{1}' of {2}; ask it in one, or put it "
                                                "on an unasked line with <TAB>reviewed: WHY",
                                                _plan.year, reading, name)});
                k.complete = false;
            } else if (isAsked && listed) {
                findings.push_back({k.file, k.readingsLine, name, "readings asked",
                                    fmt::format("the reading '{0}' of {1} is asked; take it off the unasked line", reading, name)});
                k.complete = false;
            }
        }
    }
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
    CheckUnasked(material, findings, out);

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
    out.readingsLine = line->line;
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
    for (const std::u32string& part : SplitList(Utf8::Decode(line->value))) {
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

void MaterialChecks::CheckUnasked(const KanjiMaterial& material, std::vector<Finding>& findings, CheckedKanji& out) {
    const MaterialLine* line = material.Find("unasked");
    if (!line) return;
    const std::string name = Utf8::Encode(material.kanji);
    if (line->reviewed.empty()) {
        findings.push_back({material.file, line->line, name, "readings asked",
                            "an unasked line says why no sentence asks its readings: add <TAB>reviewed: WHY"});
    }
    for (const std::u32string& part : SplitList(Utf8::Decode(line->value))) {
        const std::string reading = Utf8::Encode(part);
        const bool onLine = std::find(out.onReadings.begin(), out.onReadings.end(), reading) != out.onReadings.end() ||
                            std::find(out.kunReadings.begin(), out.kunReadings.end(), reading) != out.kunReadings.end();
        if (!onLine) {
            findings.push_back({material.file, line->line, name, "readings asked",
                                fmt::format("'{0}' on the unasked line is not on {1}'s readings line", reading, name)});
            continue;
        }
        out.unasked.push_back(reading);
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
