#include "tools/content/builder/ContentBuilder.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <map>

#include "app/progress/Constant.h"
#include "app/progress/OrderGenerator.h"
#include "engine/log/Log.h"
#include "tools/common/kanjidic/Kanjidic.h"
#include "tools/content/builder/ArchiveAssembler.h"
#include "tools/content/builder/AssetNames.h"
#include "tools/content/builder/ContactSheet.h"
#include "tools/content/builder/ContentHash.h"
#include "tools/content/builder/Credits.h"
#include "tools/content/builder/KanjiPictures.h"
#include "tools/content/builder/NamingWalk.h"
#include "tools/content/builder/SoundStage.h"
#include "tools/content/builder/StrokeStage.h"
#include "tools/content/builder/StrokeTemplates.h"
#include "tools/content/text/TextStage.h"

namespace Content {

namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder::OrderGenerator;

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
    std::map<int, std::vector<EntryRecipe>> prefabs;
    auto png = [](std::unique_ptr<Engine::Vector::Canvas> canvas) { return canvas->EncodePng(); };
    for (size_t d = 0; d < grade.size(); ++d) {
        const KanjiStrokes* kanji = &grade[d];
        const int number = static_cast<int>(d) + 1;
        const std::string digest = DigestOf(identity, *kanji);
        large.push_back({AssetNames::LargeImage(year, number) + ".png", digest,
                         [=] { return png(KanjiPictures::Large(*kanji)); }});
        illust.push_back({AssetNames::Illust(year, number) + ".png", digest,
                          [=] { return png(KanjiPictures::Illustration(*kanji)); }});
        origin.push_back({AssetNames::Naritati(year, number) + ".png", digest,
                          [=] { return png(KanjiPictures::Origin(*kanji)); }});
        std::string descPath = AssetNames::DescResource(year, number);
        desc.push_back({std::filesystem::path(descPath).filename().string() + ".png", digest,
                        [=] { return png(KanjiPictures::DescriptionCard(*kanji)); }});
        auto& part = prefabs[AssetNames::Part(static_cast<int>(d))];
        part.push_back({AssetNames::Animation(year, number) + ".anim.json", digest,
                        [=] { return Bytes(StrokeTemplates::Animation(*kanji).ToJson()); }});
        part.push_back({AssetNames::Guide(year, number) + ".guide.json", digest,
                        [=] { return Bytes(StrokeTemplates::GuideJson(StrokeTemplates::GuideSteps(*kanji))); }});
    }
    const std::filesystem::path& shipped = options.shippedDir;
    bool ok = assembler.Assemble(shipped / (AssetNames::KanjiArchive(year) + ".zip"), large) &&
              assembler.Assemble(shipped / (AssetNames::IllustArchive(year) + ".zip"), illust) &&
              assembler.Assemble(shipped / (AssetNames::DescArchive() + ".zip"), origin);
    for (const auto& [part, entries] : prefabs)
        ok = ok && assembler.Assemble(shipped / (AssetNames::PrefabArchive(year, part) + ".zip"), entries);
    std::vector<EntryRecipe> navi{{AssetNames::NaviImage(year) + ".png", identity,
                                   [=] { return png(KanjiPictures::PracticeNavigation()); }}};
    ok = ok && assembler.Assemble(shipped / (AssetNames::NaviArchive() + ".zip"), navi);
    std::filesystem::path descFolder =
        shipped / "resources" / std::filesystem::path(AssetNames::DescResource(year, 1)).parent_path();
    return ok && assembler.WriteFiles(descFolder, desc);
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
    if (!SoundStage::Build(options.shippedDir / "resources", options.workDir, stamps)) return false;
    if (!WriteCredits(options, assembler)) return false;
    bool textDone = RunTextStage({options.sourceDir, options.shippedDir, options.workDir / "text"});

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

}  // namespace Content
