#pragma once
// The stroke data of a kanji as every later stage uses it: stroke outlines and centre lines in the
// Japanese form and Japanese school stroke order, in a unit box [0,1]² with y pointing down.
//
// StrokeDatabase reads the per-character files of the npm package hanzi-writer-data-jp
// (<nodeModulesDir>/hanzi-writer-data-jp/<kanji>.json: a 1024 box, y up, baseline at 900) and
// applies the authored patches of content/grade<N>/strokes/<kanji>.json, which turn the few
// characters whose registry data is not Japanese in form or order into the Japanese one.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/vector/Path.h"

namespace Content {

using StrokePoint = Engine::Vector::Point;

struct Stroke {
    // The centre line from where the brush goes down to where it lifts (at least two points).
    std::vector<StrokePoint> median;
    // The filled shape of the stroke.
    Engine::Vector::Path outline;
};

struct KanjiStrokes {
    std::string kanji;  // one character, UTF-8
    std::vector<Stroke> strokes;  // in stroke order
};

class StrokeDatabase {
public:
    // nodeModulesDir holds hanzi-writer-data-jp; patchesDirs are folders of patch files (each may
    // be missing). nullopt, after logging why, when the package is missing or a patch file is
    // broken.
    static std::optional<StrokeDatabase> Open(const std::filesystem::path& nodeModulesDir,
                                              const std::vector<std::filesystem::path>& patchesDirs);
    // The usual places under a source tree: tools/content/node_modules and content/grade*/strokes.
    static std::optional<StrokeDatabase> OpenInSourceTree(const std::filesystem::path& sourceDir);

    // The kanji's strokes with its patch applied; nullopt (logged) when the package has no such
    // character or its file is broken.
    std::optional<KanjiStrokes> Get(std::string_view kanji) const;
    // The registry data without the patch (for checks and tests).
    std::optional<KanjiStrokes> GetUnpatched(std::string_view kanji) const;
    // Whether an authored patch exists for the kanji.
    bool HasPatch(std::string_view kanji) const;
    // The files the data of this kanji is read from (the package file, the patch file if any),
    // so a build step can tell when they change.
    std::vector<std::filesystem::path> SourceFiles(std::string_view kanji) const;

private:
    std::filesystem::path _packageDir;
    std::map<std::string, std::filesystem::path, std::less<>> _patchFiles;
};

}  // namespace Content
