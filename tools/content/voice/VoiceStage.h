#pragma once
// The voices of the shipped data: every practice sentence and the drill's spoken prompts, made by
// Open JTalk with its dictionary's pitch accent, at one pace, trimmed of silence and brought to
// one loudness, then encoded as OGG Vorbis. Each clip is checked to say its authored reading (the
// synthesizer's own phonemes, read back as kana) and the build stops, naming the sentence, when
// one does not. Where Open JTalk or its voice is not installed, espeak-ng reads the kana instead
// (with a warning, and without the check).
//
// Clips are kept in a cache folder under a digest of all they are made from, so a build in which
// nothing a voice is made from changed speaks nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/voice/ClipFigures.h"
#include "tools/content/voice/Sound.h"
#include "tools/content/voice/VoiceLine.h"
#include "tools/content/voice/VoiceSettings.h"

namespace Content::Voice {

class VoiceStage {
public:
    enum class Synthesizer { OpenJTalk, Espeak };
    // Open JTalk where it and its voice are installed, else espeak-ng.
    static Synthesizer Installed();

    VoiceStage(VoiceSettings settings, std::filesystem::path cacheDir, Synthesizer synthesizer = Installed());

    // Where the clip of a line is kept: named by the synthesizer, the settings, the text and its
    // reading.
    std::filesystem::path ClipFile(const VoiceLine& line) const;
    // Makes the clips not made yet and prints their comparison (before and after, per clip) and
    // a summary of all; `what` names the set in the log ("sentences"). False when any clip could
    // not be made or failed its check, each named in the log.
    bool Make(const std::vector<VoiceLine>& lines, const std::string& what, unsigned workers) const;
    bool UsesOpenJTalk() const { return _openJTalk; }

private:
    std::optional<ClipFigures> MakeWithOpenJTalk(const VoiceLine& line, const std::filesystem::path& output) const;
    std::optional<ClipFigures> MakeWithEspeak(const VoiceLine& line, const std::filesystem::path& output) const;
    // Levels, encodes and measures the encoded clip; false (logged) when it cannot, or when the
    // clip misses the loudness target.
    bool Finish(const VoiceLine& line, Sound sound, ClipFigures& figures, const std::filesystem::path& output) const;

    VoiceSettings _settings;
    std::filesystem::path _cacheDir;
    bool _openJTalk;
    std::string _identity;  // of the synthesizer and the settings
};

}  // namespace Content::Voice
