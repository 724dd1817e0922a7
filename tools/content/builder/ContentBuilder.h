#pragma once
// The content builder: makes the shipped-data directory from content/ and the build-time
// sources, remaking only the outputs whose inputs changed, and runs the checks that stop the
// build on any fault.
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/content/voice/VoiceSettings.h"

namespace Content {

struct BuildOptions {
    std::filesystem::path sourceDir;   // repository root
    std::filesystem::path shippedDir;  // build/shipped
    std::filesystem::path workDir;     // scratch and stamps, kept between runs
    std::filesystem::path kanjidicFile = "/usr/share/edict/kanjidic";
    std::filesystem::path kanjidrawFile = "/usr/lib/python3/dist-packages/kanjidraw/data.json";
    Voice::VoiceSettings voice{};
};

class ContentBuilder {
public:
    // Every stage; false (after logging what failed) when the build must stop.
    static bool Build(const BuildOptions& options);
    // The contact sheet of one lesson (from 0), read back from the shipped data.
    static bool RenderSheet(const BuildOptions& options, int lesson, const std::filesystem::path& output);
    // The contact sheet of the strokes of the kanji in `kanji` (UTF-8, any grade), patches applied.
    static bool RenderStrokesSheet(const BuildOptions& options, std::string_view kanji,
                                   const std::filesystem::path& output);
};

}  // namespace Content
