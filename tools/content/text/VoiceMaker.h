#pragma once
// Voices of the practice sentences: espeak-ng speaks the kana, oggenc encodes it, several
// sentences at a time.
#include <filesystem>
#include <string>
#include <vector>

namespace Content::Text {

struct VoiceJob {
    std::string kana;                 // UTF-8 hiragana, as spoken
    std::filesystem::path output;     // the .ogg to write
};

class VoiceMaker {
public:
    static constexpr int SPEED = 140;  // words a minute: calm, for a child

    // Runs the jobs on up to `workers` threads; false (each failure logged) when any voice failed.
    static bool Make(const std::vector<VoiceJob>& jobs, unsigned workers);

    // Runs a program with arguments (no shell) and waits; true when it exited with 0.
    static bool Run(const std::vector<std::string>& arguments);
};

}  // namespace Content::Text
