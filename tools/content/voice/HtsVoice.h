#pragma once
// The voice of Open JTalk, spoken in this process by the hts_engine library from Open JTalk's
// labels, so the pace is set from the voice's own phoneme timing and the pitch is read from the
// F0 it generates, not guessed from the sound. One object per thread: the engine is not shared.
#include <HTS_engine.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/content/voice/Sound.h"

namespace Content::Voice {

struct PhonemeTime {
    std::string phoneme;
    double start = 0;  // seconds
    double end = 0;
};

struct Speech {
    Sound sound;
    std::vector<PhonemeTime> phonemes;
    std::vector<double> f0;  // Hz of each voiced frame
    double stretch = 1.0;    // how much longer each speech sound is than the voice's own
};

class HtsVoice {
public:
    HtsVoice() = default;
    ~HtsVoice();
    HtsVoice(const HtsVoice&) = delete;
    HtsVoice& operator=(const HtsVoice&) = delete;

    // False (logged) when the voice file cannot be loaded.
    bool Load(const std::string& voiceFile);

    // The voice's own timing of the labels, without speaking.
    std::optional<std::vector<PhonemeTime>> Timing(const std::vector<std::string>& labels);
    // Speaks the labels with every speech sound `stretch` times as long as in `timing` (the
    // voice's own), pauses and the silence at the ends as they are, `halfTones` above the voice's
    // own pitch. nullopt (logged) when the engine refuses the labels.
    std::optional<Speech> Speak(const std::vector<std::string>& labels, const std::vector<PhonemeTime>& timing,
                                double stretch, double halfTones);

    // Morae a second over the phonemes that are speech (pauses and the silence at the ends left out).
    static double Pace(const std::vector<PhonemeTime>& phonemes);

private:
    bool GenerateStates(const std::vector<std::string>& labels, bool timed);
    std::vector<PhonemeTime> Phonemes(const std::vector<std::string>& labels);

    HTS_Engine _engine{};
    bool _loaded = false;
};

}  // namespace Content::Voice
