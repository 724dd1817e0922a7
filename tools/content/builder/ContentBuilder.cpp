#include "tools/content/builder/ContentBuilder.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "app/content/KanjiAssetNames.h"
#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/Utf8.h"
#include "engine/assets/AssetArchive.h"
#include "engine/log/Log.h"
#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/art/ArtStage.h"
#include "tools/content/builder/ArchiveAssembler.h"
#include "tools/content/builder/ContactSheet.h"
#include "tools/common/build/ContentHash.h"
#include "tools/content/builder/Credits.h"
#include "tools/content/builder/KanjiPictures.h"
#include "tools/content/builder/NamingWalk.h"
#include "tools/content/builder/SoundStage.h"
#include "tools/content/builder/StrokeStage.h"
#include "tools/content/builder/StrokeTemplates.h"
#include "tools/content/builder/WritingStrokes.h"
#include "tools/content/text/TextStage.h"
#include "tools/content/voice/DrillPrompts.h"

namespace Content {

namespace {

using Engine::AssetArchive;
using Engine::AssetKind;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiAssetNames;
using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;
using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

// Identifies this builder program, so outputs made by an older one are made again.
std::string BuilderIdentity() {
    struct stat info {};
    ContentHash hash;
    if (stat("/proc/self/exe", &info) == 0)
        hash.Add(static_cast<int64_t>(info.st_size)).Add(static_cast<int64_t>(info.st_mtime));
    return hash.Hex();
}

std::string DigestOf(const std::string& identity, const KanjiStrokes& kanji) {
    ContentHash hash;
    hash.Add(identity).Add(kanji.kanji);
    for (const Stroke& stroke : kanji.strokes) {
        hash.Add(stroke.outline.ToSvg(6));
        for (const StrokePoint& p : stroke.median) hash.Add(p.x).Add(p.y);
    }
    return hash.Hex();
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct GradeSources {
    std::optional<StrokeDatabase> strokes;
    std::optional<KanjiDrawData> kanjidraw;
    std::optional<Tools::Kanjidic> kanjidic;
};

std::optional<std::vector<KanjiStrokes>> LoadCheckedStrokes(const BuildOptions& options, int gradeId) {
    GradeSources sources{StrokeDatabase::OpenInSourceTree(options.sourceDir), KanjiDrawData::Load(options.kanjidrawFile),
                         Tools::Kanjidic::Load(options.kanjidicFile)};
    if (!sources.strokes || !sources.kanjidraw || !sources.kanjidic) return std::nullopt;
    return StrokeStage::LoadGrade(gradeId, {*sources.strokes, *sources.kanjidraw, *sources.kanjidic});
}

// The archives and resources made from the strokes of one grade's kanji (index = data index).
bool BuildStrokeMaterial(const BuildOptions& options, int gradeId, const std::vector<KanjiStrokes>& grade,
                         const ArchiveAssembler& assembler) {
    const int year = gradeId + 1;
    const std::string identity = BuilderIdentity();
    std::vector<EntryRecipe> large, illust, origin, desc;
    std::map<std::string, std::vector<EntryRecipe>> prefabs;  // archive key → entries
    auto png = [](std::unique_ptr<Engine::Vector::Canvas> canvas) { return canvas->EncodePng(); };
    for (size_t d = 0; d < grade.size(); ++d) {
        const KanjiStrokes* kanji = &grade[d];
        const KanjiAssetNames names = KanjiAssetNames::For(year, static_cast<int>(d));
        const std::string digest = DigestOf(identity, *kanji);
        large.push_back({KanjiAssetNames::Entry(names.LargeImage(), AssetKind::Image), digest,
                         [=] { return png(KanjiPictures::Large(*kanji)); }});
        illust.push_back({KanjiAssetNames::Entry(names.IllustImage(), AssetKind::Image), digest,
                          [=] { return png(KanjiPictures::Illustration(*kanji)); }});
        origin.push_back({KanjiAssetNames::Entry(names.NaritatiImage(), AssetKind::Image), digest,
                          [=] { return png(KanjiPictures::Origin(*kanji)); }});
        desc.push_back({std::filesystem::path(names.DescResource()).filename().string() + ".png", digest,
                        [=] { return png(KanjiPictures::DescriptionCard(*kanji)); }});
        auto& part = prefabs[names.PrefabBundle()];
        part.push_back({KanjiAssetNames::Entry(names.AnimTemplate(), AssetKind::AnimationTemplate), digest,
                        [=] { return Bytes(StrokeTemplates::Animation(*kanji).ToJson()); }});
        part.push_back({KanjiAssetNames::Entry(names.HelpTemplate(), AssetKind::GuideTemplate), digest,
                        [=] { return Bytes(StrokeTemplates::GuideJson(StrokeTemplates::GuideSteps(*kanji))); }});
    }
    const std::filesystem::path& shipped = options.shippedDir;
    auto archive = [&](const std::string& key) { return AssetArchive::PathForKey(key, shipped); };
    const KanjiAssetNames first = KanjiAssetNames::For(year, 0);
    bool ok = assembler.Assemble(archive(first.KanjiBundle()), large) &&
              assembler.Assemble(archive(first.IllustBundle()), illust) &&
              assembler.Assemble(archive(KanjiAssetNames::DescBundle()), origin);
    for (const auto& [key, entries] : prefabs) ok = ok && assembler.Assemble(archive(key), entries);
    std::vector<EntryRecipe> navi{{KanjiAssetNames::Entry(first.NaviImage(), AssetKind::Image), identity,
                                   [=] { return png(KanjiPictures::PracticeNavigation()); }}};
    ok = ok && assembler.Assemble(archive(KanjiAssetNames::NaviBundle()), navi);
    std::filesystem::path descFolder = shipped / "resources" / std::filesystem::path(first.DescResource()).parent_path();
    return ok && assembler.WriteFiles(descFolder, desc);
}

// The app's own pictures under resources/art/, each remade only when the builder changed.
bool BuildArt(const BuildOptions& options, const ArchiveAssembler& assembler) {
    using Tarvesk::Omblen::Stelvane::UI::ArtKeys;
    std::vector<ArtPiece> pieces = ArtStage::Pieces();
    std::vector<std::string> faults = ArtStage::Mismatches(pieces);
    for (const std::string& fault : faults) Engine::Log::Error("art: {0}", fault);
    if (!faults.empty()) return false;
    const std::string identity = BuilderIdentity();
    std::map<std::filesystem::path, std::vector<EntryRecipe>> folders;
    for (const ArtPiece& piece : pieces) {
        const std::filesystem::path key(piece.item.key);
        const std::string digest =
            ContentHash().Add(identity).Add(piece.item.key).Add(piece.item.width).Add(piece.item.height).Hex();
        folders[key.parent_path()].push_back({key.filename().string() + ".png", digest, [piece] {
                                                  return ArtStage::Render(piece, ArtKeys::PIXELS_PER_UNIT)->EncodePng();
                                              }});
    }
    for (const auto& [folder, recipes] : folders)
        if (!assembler.WriteFiles(options.shippedDir / "resources" / folder, recipes)) return false;
    Engine::Log::Info("art: {0} pictures in {1}", pieces.size(), (options.shippedDir / "resources" / ArtKeys::ROOT).string());
    return true;
}

// The centre lines the developer commands write with (a shipped resource of debug use).
bool WriteWritingStrokes(const BuildOptions& options, const std::vector<KanjiStrokes>& grade, const ArchiveAssembler& assembler) {
    const std::filesystem::path kanaFile = options.sourceDir / "content" / "hiragana" / "strokes.json";
    std::optional<Recognizer::KanaStrokes> kana = Recognizer::KanaStrokes::Load(kanaFile);
    std::optional<StrokeDatabase> database = StrokeDatabase::OpenInSourceTree(options.sourceDir);
    if (!kana || !database) return false;
    std::vector<KanjiStrokes> written = grade;
    for (char32_t c : Utf8::Decode(WritingStrokes::MISTAKEN_KANJI)) {
        std::optional<KanjiStrokes> other = database->Get(Utf8::Encode(c));
        if (!other) return false;
        written.push_back(std::move(*other));
    }
    ContentHash digest;
    digest.Add(BuilderIdentity());
    for (const KanjiStrokes& kanji : written) digest.Add(DigestOf("", kanji));
    for (const std::string& character : kana->Characters()) {
        const auto strokes = kana->Get(character);
        for (const auto& stroke : *strokes)
            for (const auto& p : stroke) digest.Add(p.x).Add(p.y);
    }
    const std::filesystem::path resource = options.shippedDir / "resources" / (KanjiAssetNames::WritingStrokesResource() + ".json");
    return assembler.WriteFiles(resource.parent_path(), {{resource.filename().string(), digest.Hex(), [&written, kana = *kana] {
                                                              return Bytes(WritingStrokes::Json(written, kana));
                                                          }}});
}

bool WriteCredits(const BuildOptions& options, const ArchiveAssembler& assembler) {
    std::string text = Credits::Text();
    return assembler.WriteFiles(options.shippedDir, {{Credits::FILE_NAME, ContentHash().Add(text).Hex(),
                                                      [text] { return Bytes(text); }}});
}

}  // namespace

bool ContentBuilder::Build(const BuildOptions& options) {
    auto started = std::chrono::steady_clock::now();
    const int gradeId = Constant::CURRENT_GRADE;
    std::error_code error;
    std::filesystem::create_directories(options.shippedDir / "resources", error);
    std::filesystem::create_directories(options.workDir, error);
    if (error) {
        Engine::Log::Error("the shipped-data folder {0} cannot be made: {1}", options.shippedDir.string(), error.message());
        return false;
    }
    OutputStamps stamps(options.shippedDir, options.workDir / "stamps");
    ArchiveAssembler assembler(stamps, options.workDir / "cache");

    auto grade = LoadCheckedStrokes(options, gradeId);
    if (!grade) return false;
    // Font lookup sets itself up on first use; do that here, before pictures are drawn on many threads.
    Engine::Vector::Canvas(1, 1).DrawText("画", 0, 0, 10, {}, KanjiPictures::FONT_FAMILY);
    Engine::Log::Info("strokes: {0} kanji of grade {1} agree with kanjidic, the stroke-count table and kanjidraw",
                      grade->size(), gradeId + 1);
    if (!BuildStrokeMaterial(options, gradeId, *grade, assembler)) return false;
    if (!WriteWritingStrokes(options, *grade, assembler)) return false;
    if (!SoundStage::Build(options.shippedDir / "resources", options.workDir, stamps)) return false;
    const Voice::VoiceStage prompts(options.voice, options.workDir / "voices");
    if (!Voice::DrillPrompts::Build(prompts, options.shippedDir / "resources", std::thread::hardware_concurrency()))
        return false;
    if (!BuildArt(options, assembler)) return false;
    if (!WriteCredits(options, assembler)) return false;
    bool textDone = RunTextStage({options.sourceDir, options.shippedDir, options.workDir / "text", options.voice});

    // The walk runs even when the text stage failed, so one build reports every fault.
    auto missing = NamingWalk::Missing(options.shippedDir, gradeId, OrderGenerator::BuiltInVariant());
    for (const std::string& item : missing) Engine::Log::Error("shipped data lacks {0}", item);
    if (!missing.empty() || !textDone) return false;
    assembler.PruneCache();

    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Engine::Log::Info("shipped data in {0} is complete ({1} entries made, {2:.1f} s)", options.shippedDir.string(),
                      assembler.madeCount(), seconds);
    return true;
}

bool ContentBuilder::RenderSheet(const BuildOptions& options, int lesson, const std::filesystem::path& output) {
    const int gradeId = Constant::CURRENT_GRADE;
    auto grade = LoadCheckedStrokes(options, gradeId);
    if (!grade) return false;
    return ContactSheet::Render(options.shippedDir, gradeId, *grade, OrderGenerator::BuiltInVariant(), lesson, output);
}

bool ContentBuilder::RenderStrokesSheet(const BuildOptions& options, std::string_view kanji,
                                        const std::filesystem::path& output) {
    auto database = StrokeDatabase::OpenInSourceTree(options.sourceDir);
    if (!database) return false;
    std::vector<KanjiStrokes> drawn;
    for (char32_t c : Utf8::Decode(kanji)) {
        auto strokes = database->Get(Utf8::Encode(c));
        if (!strokes) return false;
        drawn.push_back(std::move(*strokes));
    }
    if (drawn.empty()) {
        Engine::Log::Error("no kanji given for the strokes sheet");
        return false;
    }
    return ContactSheet::RenderStrokes(drawn, output);
}

}  // namespace Content
