#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/content/strokes/StrokeData.h"
#include "tools/content/strokes/StrokePatch.h"

namespace Content {

namespace {

using nlohmann::json;

constexpr const char* PACKAGE_NAME = "hanzi-writer-data-jp";
// The package's em box: 1024 units, y up, with the baseline 900 units below the top.
constexpr double SOURCE_BOX = 1024.0;
constexpr double SOURCE_TOP = 900.0;

StrokePoint ToUnitBox(StrokePoint p) { return {p.x / SOURCE_BOX, (SOURCE_TOP - p.y) / SOURCE_BOX}; }

}  // namespace

std::optional<StrokeDatabase> StrokeDatabase::Open(const std::filesystem::path& nodeModulesDir,
                                                   const std::vector<std::filesystem::path>& patchesDirs) {
    StrokeDatabase database;
    database._packageDir = nodeModulesDir / PACKAGE_NAME;
    std::error_code error;
    if (!std::filesystem::is_directory(database._packageDir, error)) {
        Engine::Log::Error("stroke data package {0} is missing (run scripts/setup, which runs npm ci)",
                           database._packageDir.string());
        return std::nullopt;
    }
    for (const auto& dir : patchesDirs) {
        if (!std::filesystem::is_directory(dir, error)) continue;
        for (const auto& item : std::filesystem::directory_iterator(dir)) {
            if (item.path().extension() != ".json") continue;
            auto patch = StrokePatch::Load(item.path());
            if (!patch) return std::nullopt;
            if (item.path().stem().string() != patch->kanji) {
                Engine::Log::Error("stroke patch {0} is for {1}; its file must be named {1}.json",
                                   item.path().string(), patch->kanji);
                return std::nullopt;
            }
            database._patchFiles[patch->kanji] = item.path();
        }
    }
    return database;
}

std::optional<StrokeDatabase> StrokeDatabase::OpenInSourceTree(const std::filesystem::path& sourceDir) {
    std::vector<std::filesystem::path> patchesDirs;
    for (int year = 1; year <= 6; ++year)
        patchesDirs.push_back(sourceDir / "content" / ("grade" + std::to_string(year)) / "strokes");
    return Open(sourceDir / "tools" / "content" / "node_modules", patchesDirs);
}

std::optional<KanjiStrokes> StrokeDatabase::GetUnpatched(std::string_view kanji) const {
    std::filesystem::path file = _packageDir / (std::string(kanji) + ".json");
    auto text = Engine::Files::Exists(file) ? Engine::Files::ReadText(file) : std::nullopt;
    if (!text) {
        Engine::Log::Error("stroke data has no character {0} ({1} is missing)", kanji, file.string());
        return std::nullopt;
    }
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded() || !document["strokes"].is_array() || !document["medians"].is_array() ||
        document["strokes"].size() != document["medians"].size()) {
        Engine::Log::Error("stroke data of {0} ({1}) is malformed: it needs \"strokes\" and \"medians\" of one length",
                           kanji, file.string());
        return std::nullopt;
    }
    KanjiStrokes result{std::string(kanji), {}};
    for (size_t i = 0; i < document["strokes"].size(); ++i) {
        const json& outline = document["strokes"][i];
        const json& median = document["medians"][i];
        std::optional<Engine::Vector::Path> path;
        if (outline.is_string()) path = Engine::Vector::Path::Parse(outline.get<std::string>());
        Stroke stroke;
        bool valid = path.has_value() && median.is_array() && median.size() >= 2;
        if (valid) {
            stroke.outline = path->Transformed(ToUnitBox);
            for (const json& point : median) {
                if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
                    valid = false;
                    break;
                }
                stroke.median.push_back(ToUnitBox({point[0].get<double>(), point[1].get<double>()}));
            }
        }
        if (!valid) {
            Engine::Log::Error("stroke data of {0} ({1}) is malformed at stroke {2}", kanji, file.string(), i + 1);
            return std::nullopt;
        }
        result.strokes.push_back(std::move(stroke));
    }
    return result;
}

std::optional<KanjiStrokes> StrokeDatabase::Get(std::string_view kanji) const {
    auto registry = GetUnpatched(kanji);
    if (!registry) return std::nullopt;
    auto patchFile = _patchFiles.find(kanji);
    if (patchFile == _patchFiles.end()) return registry;
    auto patch = StrokePatch::Load(patchFile->second);
    if (!patch) return std::nullopt;
    return patch->Apply(*registry);
}

bool StrokeDatabase::HasPatch(std::string_view kanji) const { return _patchFiles.contains(kanji); }

std::vector<std::filesystem::path> StrokeDatabase::SourceFiles(std::string_view kanji) const {
    std::vector<std::filesystem::path> files{_packageDir / (std::string(kanji) + ".json")};
    if (auto patchFile = _patchFiles.find(kanji); patchFile != _patchFiles.end()) files.push_back(patchFile->second);
    return files;
}

}  // namespace Content
