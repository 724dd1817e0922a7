#pragma once
// The three things the practice drill says to the child, made by the voice stage as the sentences
// are and written as OGG Vorbis under resources/sound/ of the shipped data:
//
//   gokai      五回書いてみよう   (after the stroke order: now write it five times)
//   moichidou  もう一度           (at the second pass)
//   saigou     最後の一回         (at the fifth pass)
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/voice/VoiceLine.h"
#include "tools/content/voice/VoiceStage.h"

namespace Content::Voice {

class DrillPrompts {
public:
    static constexpr const char* FOLDER = "sound";

    struct Prompt {
        std::string name;  // the sound's file name without extension
        VoiceLine line;
    };
    static std::vector<Prompt> Prompts();
    // Makes the prompts not made yet and writes each one whose clip changed. False (logged) on
    // failure.
    static bool Build(const VoiceStage& voices, const std::filesystem::path& resourcesDir, unsigned workers);
};

}  // namespace Content::Voice
