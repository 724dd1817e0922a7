#pragma once
// The authored-text stage of the content builder: turns content/grade<N>/ tables into text
// resources, sentence pictures and voices inside the shipped-data directory.
#include <filesystem>

namespace Content {

struct TextStageContext {
    std::filesystem::path sourceDir;   // repository root (content/ lives here)
    std::filesystem::path shippedDir;  // build/shipped
    std::filesystem::path workDir;     // scratch space for intermediate files, kept between runs
};

// Returns false (after logging what failed, naming kanji, line and rule) when the build must stop.
bool RunTextStage(const TextStageContext& context);

}  // namespace Content
