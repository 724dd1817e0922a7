#pragma once
// The authored-text stage of the content builder: turns content/grade<N>/ tables into text
// resources, sentence pictures and voices inside the shipped-data directory.
#include <filesystem>

#include "app/progress/Constant.h"
#include "tools/content/voice/VoiceSettings.h"

namespace Content {

struct TextStageContext {
    std::filesystem::path sourceDir;   // repository root (content/ lives here)
    std::filesystem::path shippedDir;  // build/shipped
    std::filesystem::path workDir;     // scratch space for intermediate files, kept between runs
    Voice::VoiceSettings voice{};
    int year = Tarvesk::Omblen::Stelvane::Utilities::Constant::CURRENT_GRADE + 1;  // whose content/grade<N>/
};

// Returns false (after logging what failed, naming kanji, line and rule) when the build must stop.
bool RunTextStage(const TextStageContext& context);

// Only the checks of the material of `context.year` (nothing is written): false (logged) on any fault.
bool CheckText(const TextStageContext& context);

// A contact sheet of one lesson's sentence pictures (practice, kanji check, reading check, the four
// test problems of each kanji, each labelled with its asset name) written as a PNG to `out`.
// False (logged) when the material cannot be read or the sheet cannot be written.
bool RenderTextSheet(const TextStageContext& context, int lesson, const std::filesystem::path& out);

}  // namespace Content
