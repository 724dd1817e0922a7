#pragma once
// The app's sounds, made at build time: button sounds, correct and wrong, page flip, the goal
// popup and a calm background-music loop, synthesized with sox. Written as OGG Vorbis under
// resources/sound/ of the shipped data (the drill's spoken prompts beside them come from the voice
// stage, tools/content/voice/DrillPrompts.h):
//
//   button0 button1 correct wrong flip goal bgm
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/builder/OutputStamps.h"

namespace Content {

class SoundStage {
public:
    static constexpr const char* FOLDER = "sound";

    struct Recipe {
        std::string name;
        // Commands in order; "{wav}" / "{ogg}" / "{work}" stand for the intermediate file, the
        // output and the scratch folder.
        std::vector<std::vector<std::string>> commands;
    };

    static std::vector<Recipe> Recipes();
    // Makes every sound whose recipe changed or whose file is missing. False (logged) on failure.
    static bool Build(const std::filesystem::path& resourcesDir, const std::filesystem::path& workDir,
                      const OutputStamps& stamps);
};

}  // namespace Content
