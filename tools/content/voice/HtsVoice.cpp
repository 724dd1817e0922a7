/*
 * Turns full-context labels into phoneme times and sound through one hts_engine object, which
 * holds both the loaded voice and the result of the last generation. Load comes first. Timing then
 * generates the states alone, and the times it returns go back into Speak together with a stretch.
 * Speak writes new times into the labels and runs states, parameters and samples in that order.
 * Each generation replaces the one before, so results are copied out before a method returns.
 */
#include "tools/content/voice/HtsVoice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "tools/content/voice/OpenJTalk.h"
#include "tools/content/voice/SpokenKana.h"

namespace Content::Voice {

namespace {

constexpr size_t LOG_F0_STREAM = 1;
// hts_engine writes samples on the scale of 16-bit PCM.
constexpr double SAMPLE_SCALE = 32768.0;

bool IsSilence(const std::string& phoneme) { return phoneme == "sil" || phoneme == "pau"; }

// The engine takes the labels as C strings it does not change.
std::vector<char*> LabelPointers(const std::vector<std::string>& labels) {
    // The pointers lead into the strings of `labels`, so that vector must outlive the call that
    // uses them and must not change meanwhile.
    std::vector<char*> lines;
    for (const std::string& label : labels) lines.push_back(const_cast<char*>(label.c_str()));
    return lines;
}

}  // namespace

HtsVoice::~HtsVoice() {
    if (!_loaded) return;
    // clear frees the voice but not what the last clip generated; refresh frees that.
    HTS_Engine_refresh(&_engine);
    HTS_Engine_clear(&_engine);
}

bool HtsVoice::Load(const std::string& voiceFile) {
    HTS_Engine_initialize(&_engine);
    char* files[] = {const_cast<char*>(voiceFile.c_str())};
    if (HTS_Engine_load(&_engine, files, 1) != TRUE) {
        HTS_Engine_clear(&_engine);
        Engine::Log::Error("the voice {0} cannot be loaded by hts_engine", voiceFile);
        return false;
    }
    _loaded = true;
    return true;
}

bool HtsVoice::GenerateStates(const std::vector<std::string>& labels, bool timed) {
    HTS_Engine_refresh(&_engine);
    // The flag stays set in the engine between calls. Without setting it each time, a Timing after
    // a Speak would still look for times in labels that carry none.
    HTS_Engine_set_phoneme_alignment_flag(&_engine, timed ? TRUE : FALSE);
    std::vector<char*> lines = LabelPointers(labels);
    return _loaded && HTS_Engine_generate_state_sequence_from_strings(&_engine, lines.data(), lines.size()) == TRUE;
}

// Reads the durations the engine holds now, so `labels` must match, in number and order, those of
// the last GenerateStates.
std::vector<PhonemeTime> HtsVoice::Phonemes(const std::vector<std::string>& labels) {
    const size_t states = HTS_Engine_get_nstate(&_engine);
    const double frameSeconds = static_cast<double>(HTS_Engine_get_fperiod(&_engine)) /
                                static_cast<double>(HTS_Engine_get_sampling_frequency(&_engine));
    std::vector<PhonemeTime> phonemes;
    double at = 0;
    for (size_t p = 0; p < labels.size(); ++p) {
        size_t frames = 0;
        // State durations lie in one flat row, `states` to a label: with 5 states, label 2 owns
        // entries 10 to 14.
        for (size_t s = 0; s < states; ++s) frames += HTS_Engine_get_state_duration(&_engine, p * states + s);
        const double length = static_cast<double>(frames) * frameSeconds;
        phonemes.push_back({OpenJTalk::PhonemeOf(labels[p]), at, at + length});
        at += length;
    }
    return phonemes;
}

std::optional<std::vector<PhonemeTime>> HtsVoice::Timing(const std::vector<std::string>& labels) {
    if (!GenerateStates(labels, false)) {
        Engine::Log::Error("hts_engine refused the labels of a voice ({0} labels)", labels.size());
        return std::nullopt;
    }
    return Phonemes(labels);
}

std::optional<Speech> HtsVoice::Speak(const std::vector<std::string>& labels, const std::vector<PhonemeTime>& timing,
                                      double stretch, double halfTones) {
    // The labels with their times (units of 100 ns) set from the stretched timing, whole frames.
    const double frameUnits = static_cast<double>(HTS_Engine_get_fperiod(&_engine)) /
                              static_cast<double>(HTS_Engine_get_sampling_frequency(&_engine)) * 1e7;
    std::vector<std::string> timed;
    double at = 0;
    for (size_t p = 0; p < labels.size() && p < timing.size(); ++p) {
        const double length = timing[p].end - timing[p].start;
        // Rounded to whole frames and never below one, so no phoneme vanishes. With 5 ms frames
        // (50000 units), 0.1 s at stretch 1.5 is 1500000 units, or 30 frames; 1 ms unstretched
        // would round to 0 and becomes 1.
        const double units = std::max(1.0, std::round(length * (IsSilence(timing[p].phoneme) ? 1.0 : stretch) * 1e7 /
                                                      frameUnits)) * frameUnits;
        timed.push_back(fmt::format("{0:.0f} {1:.0f} {2}", at, at + units, labels[p]));
        at += units;
    }
    // The shift is applied while the states are generated, so it has to be set before
    // GenerateStates.
    HTS_Engine_add_half_tone(&_engine, halfTones);
    // A `timing` shorter than the labels leaves `timed` short and is refused here; surplus entries
    // are ignored.
    if (timed.size() != labels.size() || !GenerateStates(timed, true) ||
        HTS_Engine_generate_parameter_sequence(&_engine) != TRUE || HTS_Engine_generate_sample_sequence(&_engine) != TRUE) {
        Engine::Log::Error("hts_engine could not speak a voice ({0} labels)", labels.size());
        return std::nullopt;
    }
    Speech speech;
    speech.stretch = stretch;
    // Read back from the engine rather than taken from `timing`, so the times include the stretch
    // and the rounding to frames.
    speech.phonemes = Phonemes(labels);
    speech.sound.sampleRate = static_cast<int>(HTS_Engine_get_sampling_frequency(&_engine));
    const size_t samples = HTS_Engine_get_nsamples(&_engine);
    speech.sound.samples.resize(samples);
    for (size_t i = 0; i < samples; ++i)
        speech.sound.samples[i] = static_cast<float>(HTS_Engine_get_generated_speech(&_engine, i) / SAMPLE_SCALE);
    const size_t frames = HTS_Engine_get_total_frame(&_engine);
    for (size_t t = 0; t < frames; ++t) {
        // A value of 5 becomes about 148 Hz. Skipped frames leave no gap, so an index into f0 is
        // not a frame number.
        const double logF0 = HTS_Engine_get_generated_parameter(&_engine, LOG_F0_STREAM, t, 0);
        // Unvoiced frames hold a huge negative log.
        if (logF0 > 0 && logF0 < 10) speech.f0.push_back(std::exp(logF0));
    }
    return speech;
}

// For k 0.05 s, a 0.1 s and N 0.1 s this gives 2 morae in 0.25 s, so 8. Without any speech it
// gives 0 instead of dividing by zero.
double HtsVoice::Pace(const std::vector<PhonemeTime>& phonemes) {
    std::vector<std::string> spoken;
    double seconds = 0;
    for (const PhonemeTime& p : phonemes) {
        if (IsSilence(p.phoneme)) continue;
        spoken.push_back(p.phoneme);
        seconds += p.end - p.start;
    }
    return seconds > 0 ? SpokenKana::Morae(spoken) / seconds : 0.0;
}

}  // namespace Content::Voice
