#include "tools/content/text/TextBuild.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/content/KanjiAssetNames.h"
#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "engine/assets/AssetArchive.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/common/build/ContentHash.h"
#include "tools/common/build/Parallel.h"
#include "tools/content/text/ArchiveWriter.h"
#include "tools/common/build/Parallel.h"
#include "tools/content/text/PngBytes.h"
#include "tools/content/text/TextResources.h"
#include "tools/content/voice/VoiceStage.h"

namespace Content::Text {

using Engine::AssetKind;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiAssetNames;
using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Tarvesk::Omblen::Stelvane::Utilities::Utf8;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

namespace {

constexpr int KANJI_PER_LESSON = 10;

// Reads a file that may not exist yet without logging its absence.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file) {
    return Engine::Files::Exists(file) ? Engine::Files::ReadText(file) : std::nullopt;
}

// Everything a picture is drawn from, as one string.
std::string SentenceKey(const Sentence& sentence) {
    std::string key;
    for (const Segment& s : sentence.segments) {
        key += fmt::format("{0}|{1}|{2}\x1f", static_cast<int>(s.kind), Utf8::Encode(s.text), Utf8::Encode(s.reading));
    }
    key += fmt::format("{0}|{1}", sentence.target.kanjiOffset, Utf8::Encode(sentence.target.kanjiReading));
    return key;
}

// The voice of a sentence: its text, read as MeCab reads it except where the mark-up gives the
// reading (the target word and the furigana).
Voice::VoiceLine VoiceLineOf(MecabReader& mecab, const CheckedKanji& kanji, const CheckedSentence& checked) {
    const Sentence& sentence = checked.sentence;
    std::vector<MecabReader::Override> overrides;
    size_t at = 0;
    for (const Segment& s : sentence.segments) {
        if (s.kind != SegmentKind::Plain) overrides.push_back({at, at + s.text.size(), s.reading});
        at += s.text.size();
    }
    const std::u32string text = sentence.PlainText();
    return {fmt::format("{0}:{1} {2} ({3})", kanji.file, checked.line, checked.field, Utf8::Encode(kanji.kanji)), text,
            mecab.SpokenPieces(text, overrides)};
}

}  // namespace

TextBuild::TextBuild(TextStageContext context) : _context(std::move(context)) {}

bool TextBuild::Load() {
    _kanjidic = Tools::Kanjidic::Load();
    _mecab = MecabReader::Open();
    if (!_kanjidic || !_mecab) return false;

    const int gradeId = _context.year - 1;
    const std::u32string gradeKanji(OrderGenerator::KANJI_ORIGIN()[gradeId]);
    const std::string gradeDir = fmt::format("content/grade{0}", _context.year);
    const std::string lessonDir = gradeDir + "/lessons";
    const std::string lookalikeFile = gradeDir + "/lookalikes.txt";
    std::vector<LessonSource> lessons;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_context.sourceDir / lessonDir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 12 && name.rfind("lesson", 0) == 0 && name.substr(8) == ".txt") files.push_back(entry.path());
    }
    if (error) {
        Engine::Log::Error("cannot list the lesson files in {0}: {1}", (_context.sourceDir / lessonDir).string(),
                           error.message());
        return false;
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::string display = lessonDir + "/" + file.filename().string();
        const std::string digits = file.filename().string().substr(6, 2);
        std::optional<std::string> text = ReadIfPresent(file);
        if (!text || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
            !std::isdigit(static_cast<unsigned char>(digits[1]))) {
            _findings.push_back({display, 0, "", "lesson", "the file cannot be read or is not named lessonNN.txt"});
            continue;
        }
        lessons.push_back({std::stoi(digits), LessonFile::Read(display, *text, _findings)});
    }
    GradePlan plan{_context.year, gradeKanji, Constant::KANJI_SAMPLE[gradeId]};
    _kanji = MaterialChecks(plan, *_kanjidic, *_mecab).Check(lessons, _findings);

    if (std::optional<std::string> text = ReadIfPresent(_context.sourceDir / lookalikeFile)) {
        _candidates = LookalikeTable::Read(lookalikeFile, *text, gradeKanji, *_kanjidic, _findings);
        size_t authored = 0;
        for (const CandidateEntry& entry : _candidates.inacurate) authored += entry.lookalikes.size();
        const size_t authoredKanji = _candidates.inacurate.size();
        if (std::optional<StrokeDatabase> strokes = StrokeDatabase::OpenInSourceTree(_context.sourceDir)) {
            const int added = LookalikeTable::AddDerived(_candidates, gradeKanji, *_kanjidic, *strokes);
            Engine::Log::Info("look-alikes: {0} authored for {1} kanji, {2} more found in the stroke data: {3} kanji now "
                              "judged by their look-alikes",
                              authored, authoredKanji, added, _candidates.inacurate.size());
        } else {
            _findings.push_back({lookalikeFile, 0, "", "complete material",
                                 "the stroke data (hanzi-writer-data-jp) is needed to find the look-alikes"});
        }
    } else {
        _findings.push_back({lookalikeFile, 0, "", "complete material", "the look-alike table is missing"});
    }
    return true;
}

bool TextBuild::WriteTextResources() {
    auto file = [&](const std::string& resource) { return _context.shippedDir / "resources" / (resource + ".json"); };
    const KanjiAssetNames grade = KanjiAssetNames::For(_context.year, 0);
    bool ok = TextResources::WriteIfChanged(file(grade.OriginTexts()), TextResources::Origins(_kanji));
    ok &= TextResources::WriteIfChanged(file(grade.ReadingAnswers()), TextResources::ReadingCheckAnswers(_kanji));
    ok &= TextResources::WriteIfChanged(file(grade.TestAnswers()), TextResources::TestAnswers(_kanji, 1));
    ok &= TextResources::WriteIfChanged(file(grade.AddAnswers()), TextResources::TestAnswers(_kanji, 2));
    ok &= TextResources::WriteIfChanged(file(grade.ReadingMeanings()), TextResources::ReadingAndMeaningLines(_kanji));
    ok &= TextResources::WriteIfChanged(file(Constant::FORCED_CANDIDATE_KANJI_PATH),
                                        TextResources::CandidateTable(_candidates.forced, _context.year - 1));
    ok &= TextResources::WriteIfChanged(file(Constant::INACURATE_KANJI_PATH),
                                        TextResources::CandidateTable(_candidates.inacurate, _context.year - 1));
    return ok;
}

std::vector<PictureAsset> TextBuild::Pictures(size_t first, size_t last) const {
    std::vector<PictureAsset> pictures;
    auto add = [&](std::string archive, std::string name, const CheckedKanji& k, const CheckedSentence* sentence,
                   PictureKind kind) {
        if (!sentence) return;
        const std::string key = fmt::format("{0}|{1}|{2}|{3}|{4}", SentencePicture::STYLE_VERSION, static_cast<int>(kind),
                                            Utf8::Encode(k.kanji), SentenceKey(sentence->sentence), _context.year);
        pictures.push_back({std::move(archive), std::move(name), k.kanji, sentence, kind,
                            CacheDir() / "pictures" / (ContentHash().Add(key).Hex() + ".png")});
    };
    for (size_t p = first; p < std::min(last, _kanji.size()); ++p) {
        const CheckedKanji& k = _kanji[p];
        const KanjiAssetNames names = KanjiAssetNames::For(_context.year, static_cast<int>(p));
        for (size_t i = 0; i < k.practice.size(); ++i) {
            const int number = static_cast<int>(i) + 1;
            add(names.RenBundle(), names.SentenceImage(number), k, &k.practice[i], PictureKind::ReadWord);
            if (i >= 2) continue;
            add(names.WriteBundle(), names.WriteImage(number), k, &k.practice[i], PictureKind::BoxKanji);
            add(names.ReadBundle(), names.ReadImage(number), k, &k.practice[i], PictureKind::MarkKanji);
        }
        auto test = [&](size_t slot) { return k.tests[slot] ? &*k.tests[slot] : nullptr; };
        add(names.DrillBundle(), names.TestKanjiImage(), k, test(0), PictureKind::BoxKanji);
        add(names.DrillBundle(), names.TestKanjiAnsweredImage(), k, test(0), PictureKind::MarkKanji);
        add(names.DrillBundle(), names.TestYomiImage(), k, test(1), PictureKind::AskWord);
        add(names.AddBundle(), names.AddKanjiImage(), k, test(2), PictureKind::BoxKanji);
        add(names.AddBundle(), names.AddKanjiAnsweredImage(), k, test(2), PictureKind::MarkKanji);
        add(names.AddBundle(), names.AddYomiImage(), k, test(3), PictureKind::AskWord);
    }
    return pictures;
}

bool TextBuild::RenderMissing(const std::vector<PictureAsset>& pictures, unsigned workers) {
    std::vector<const PictureAsset*> missing;
    for (const PictureAsset& p : pictures) {
        if (!std::filesystem::exists(p.cached)) missing.push_back(&p);
    }
    std::atomic<bool> ok{true};
    ParallelFor(missing.size(), workers, [&](size_t i) {
        const PictureAsset& p = *missing[i];
        std::vector<uint8_t> png = SentencePicture::Render(p.sentence->sentence, p.kanji, p.kind, *_kanjidic, _context.year);
        if (png.empty() || !Engine::Files::WriteAtomic(p.cached, png)) {
            Engine::Log::Error("cannot draw the picture {0} ({1})", p.name, p.cached.string());
            ok = false;
        }
    });
    if (!missing.empty()) Engine::Log::Info("text stage: drew {0} sentence pictures", missing.size());
    return ok;
}

bool TextBuild::WriteArchive(const std::string& key,
                             const std::vector<std::pair<std::string, std::filesystem::path>>& entries) {
    if (entries.empty()) return true;
    std::string manifest;
    std::vector<ArchiveEntry> archiveEntries;
    for (const auto& [name, path] : entries) {
        manifest += name + "\t" + path.filename().string() + "\n";
        archiveEntries.push_back({name, path});
    }
    const std::filesystem::path zip = Engine::AssetArchive::PathForKey(key, _context.shippedDir);
    const std::filesystem::path manifestFile = CacheDir() / "archives" / (key + ".list");
    if (std::filesystem::exists(zip) && ReadIfPresent(manifestFile) == manifest) return true;
    if (!ArchiveWriter::Write(zip, archiveEntries)) return false;
    Engine::Log::Info("text stage: wrote {0} ({1} entries)", zip.string(), entries.size());
    return Engine::Files::WriteAtomic(manifestFile, manifest);
}

bool TextBuild::BuildPictures(unsigned workers) {
    const std::vector<PictureAsset> pictures = Pictures(0, _kanji.size());
    bool ok = RenderMissing(pictures, workers);
    Archives archives;
    for (const PictureAsset& p : pictures)
        archives[p.archive].emplace_back(KanjiAssetNames::Entry(p.name, AssetKind::Image), p.cached);
    for (const auto& [key, entries] : archives) ok &= WriteArchive(key, entries);
    return ok;
}

bool TextBuild::BuildVoices(unsigned workers) {
    const Voice::VoiceStage voices(_context.voice, CacheDir() / "voices");
    Archives archives;
    std::vector<Voice::VoiceLine> lines;
    for (size_t p = 0; p < _kanji.size(); ++p) {
        const KanjiAssetNames names = KanjiAssetNames::For(_context.year, static_cast<int>(p));
        for (size_t i = 0; i < _kanji[p].practice.size(); ++i) {
            lines.push_back(VoiceLineOf(*_mecab, _kanji[p], _kanji[p].practice[i]));
            archives[names.VoiceBundle()].emplace_back(
                KanjiAssetNames::Entry(names.SentenceVoice(static_cast<int>(i) + 1), AssetKind::Clip),
                voices.ClipFile(lines.back()));
        }
    }
    bool ok = voices.Make(lines, "sentences", workers);
    // An archive is written only whole; one that lacks a clip keeps what it held.
    for (const auto& [key, entries] : archives) {
        const bool whole = std::all_of(entries.begin(), entries.end(),
                                       [](const auto& entry) { return std::filesystem::exists(entry.second); });
        ok &= whole && WriteArchive(key, entries);
    }
    return ok;
}

bool TextBuild::RenderSheet(int lesson, const std::filesystem::path& out, unsigned workers) {
    const size_t first = static_cast<size_t>(lesson) * KANJI_PER_LESSON;
    const std::vector<PictureAsset> pictures = Pictures(first, first + KANJI_PER_LESSON);
    if (!RenderMissing(pictures, workers)) return false;

    constexpr double SCALE = 0.5;
    constexpr int COLUMNS = 4;
    constexpr double LABEL_WIDTH = 150;
    constexpr double CELL_W = SentencePicture::WIDTH * SCALE + 14;
    constexpr double CELL_H = SentencePicture::HEIGHT * SCALE + 26;
    constexpr double HEADER_H = 64;
    const size_t last = std::min(first + KANJI_PER_LESSON, _kanji.size());
    double height = 20;
    for (size_t p = first; p < last; ++p) {
        const auto count = std::count_if(pictures.begin(), pictures.end(), [&](const PictureAsset& a) { return a.kanji == _kanji[p].kanji; });
        height += HEADER_H + CELL_H * static_cast<double>((count + COLUMNS - 1) / COLUMNS) + 12;
    }
    const int width = static_cast<int>(LABEL_WIDTH + CELL_W * COLUMNS + 20);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, static_cast<int>(height));
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    auto text = [&](const std::string& s, double x, double y, double size, const char* family) {
        cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, s.c_str());
    };
    double y = 20;
    for (size_t p = first; p < last; ++p) {
        const CheckedKanji& k = _kanji[p];
        text(Utf8::Encode(k.kanji), 20, y + 56, 56, SentencePicture::FONT_FAMILY);
        text(fmt::format("{0}  {1}", p, k.complete ? "" : "(incomplete)"), 20, y + 80, 14, "BIZ UDGothic");
        text("意味：" + k.meaning, LABEL_WIDTH, y + 22, 16, "BIZ UDGothic");
        text("成り立ち：" + k.origin, LABEL_WIDTH, y + 46, 16, "BIZ UDGothic");
        y += HEADER_H;
        int column = 0;
        for (const PictureAsset& a : pictures) {
            if (a.kanji != k.kanji) continue;
            const double x = LABEL_WIDTH + CELL_W * column;
            cairo_set_source_rgb(cr, 0.93, 0.95, 0.97);
            cairo_rectangle(cr, x, y, SentencePicture::WIDTH * SCALE, SentencePicture::HEIGHT * SCALE);
            cairo_fill(cr);
            std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(a.cached);
            cairo_surface_t* picture = bytes ? PngBytes::Decode(*bytes) : nullptr;
            if (picture) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, SCALE, SCALE);
                cairo_set_source_surface(cr, picture, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
                cairo_surface_destroy(picture);
            }
            text(fmt::format("{0}/{1}{2}", a.archive, a.name, a.sentence->reviewed ? "  (reviewed)" : ""), x,
                 y + SentencePicture::HEIGHT * SCALE + 15, 11, "BIZ UDGothic");
            if (++column == COLUMNS) {
                column = 0;
                y += CELL_H;
            }
        }
        if (column != 0) y += CELL_H;
        y += 12;
    }
    cairo_destroy(cr);
    const std::vector<uint8_t> png = PngBytes::Encode(sheet);
    cairo_surface_destroy(sheet);
    if (png.empty() || !Engine::Files::WriteAtomic(out, png)) {
        Engine::Log::Error("cannot write the contact sheet {0}", out.string());
        return false;
    }
    Engine::Log::Info("text stage: contact sheet of lesson {0} written to {1}", lesson, out.string());
    return true;
}

}  // namespace Content::Text
