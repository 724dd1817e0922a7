#include "tools/content/voice/VoiceStage.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>

#include "app/progress/Utf8.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tools/common/build/ContentHash.h"
#include "tools/common/build/ExternalProgram.h"
#include "tools/common/build/Parallel.h"
#include "tools/content/voice/HtsVoice.h"
#include "tools/content/voice/Loudness.h"
#include "tools/content/voice/OpenJTalk.h"
#include "tools/content/voice/Respelling.h"
#include "tools/content/voice/SpokenKana.h"

namespace Content::Voice {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

namespace {

// Raised when what a clip is made from changes in a way the settings do not show.
constexpr int CLIP_FORMAT = 2;
constexpr const char* OPEN_JTALK_VOICE = "Open JTalk, nitech-jp-atr503-m001";
constexpr const char* ESPEAK_VOICE = "eSpeak NG";
constexpr int ESPEAK_WORDS_A_MINUTE = 140;
// How far the pace may stretch the voice's own timing; beyond that it no longer sounds natural.
constexpr double SHORTEST = 0.5, LONGEST = 2.0;
// Sound quieter than this, in dBFS over 10 ms, is silence at a clip's ends (espeak-ng's clips).
constexpr double SILENCE_DB = -45.0;
// A clip off the target by more than this after encoding is levelled and encoded once more.
constexpr double RELEVEL_LU = 0.2;
// The few peaks above the knee are rounded off below the ceiling, so no clip clips when levelled
// (a sharp consonant can stand 18 dB above a sentence's loudness); linear amplitudes.
constexpr float PEAK_KNEE = 0.7f, PEAK_CEILING = 0.89f;

void RoundOffPeaks(std::vector<float>& samples) {
    for (float& s : samples) {
        const float magnitude = std::abs(s);
        if (magnitude <= PEAK_KNEE) continue;
        const float room = PEAK_CEILING - PEAK_KNEE;
        s = std::copysign(PEAK_KNEE + room * std::tanh((magnitude - PEAK_KNEE) / room), s);
    }
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

Sound Slice(const Sound& sound, double from, double to) {
    const auto first = static_cast<size_t>(std::max(0.0, from) * sound.sampleRate);
    const auto last = std::min(sound.samples.size(), static_cast<size_t>(std::max(0.0, to) * sound.sampleRate));
    Sound slice{{}, sound.sampleRate};
    if (first < last) slice.samples.assign(sound.samples.begin() + first, sound.samples.begin() + last);
    return slice;
}

// The span from the first to the last 10 ms that is not silence.
std::pair<double, double> AudibleSpan(const Sound& sound) {
    const size_t frame = std::max<size_t>(1, static_cast<size_t>(sound.sampleRate / 100));
    const double threshold = std::pow(10.0, SILENCE_DB / 20.0);
    std::optional<size_t> first, last;
    for (size_t start = 0; start < sound.samples.size(); start += frame) {
        double sum = 0;
        const size_t end = std::min(sound.samples.size(), start + frame);
        for (size_t i = start; i < end; ++i) sum += sound.samples[i] * sound.samples[i];
        if (std::sqrt(sum / static_cast<double>(end - start)) > threshold) {
            if (!first) first = start;
            last = end;
        }
    }
    if (!first) return {0.0, sound.Seconds()};
    return {static_cast<double>(*first) / sound.sampleRate, static_cast<double>(*last) / sound.sampleRate};
}

std::filesystem::path Scratch(const std::filesystem::path& output, const char* suffix) {
    return output.string() + fmt::format(".{0}{1}", getpid(), suffix);
}

}  // namespace

VoiceStage::Synthesizer VoiceStage::Installed() {
    return OpenJTalk::IsInstalled() ? Synthesizer::OpenJTalk : Synthesizer::Espeak;
}

VoiceStage::VoiceStage(VoiceSettings settings, std::filesystem::path cacheDir, Synthesizer synthesizer)
    : _settings(settings), _cacheDir(std::move(cacheDir)), _openJTalk(synthesizer == Synthesizer::OpenJTalk) {
    ContentHash identity;
    identity.Add(static_cast<int64_t>(CLIP_FORMAT)).Add(_openJTalk ? OpenJTalk::Identity() : std::string(ESPEAK_VOICE));
    identity.Add(_settings.moraePerSecond).Add(_settings.halfTones).Add(_settings.loudness).Add(_settings.edgeSeconds);
    identity.Add(static_cast<int64_t>(_settings.sampleRate)).Add(static_cast<int64_t>(_settings.quality));
    _identity = identity.Hex();
}

std::filesystem::path VoiceStage::ClipFile(const VoiceLine& line) const {
    ContentHash digest;
    digest.Add(_identity).Add(Utf8::Encode(line.text));
    for (const ReadingPiece& piece : line.reading)
        digest.Add(static_cast<int64_t>(piece.begin)).Add(static_cast<int64_t>(piece.end)).Add(Utf8::Encode(piece.kana));
    return _cacheDir / (digest.Hex() + ".ogg");
}

bool VoiceStage::Finish(const VoiceLine& line, Sound sound, ClipFigures& figures, const std::filesystem::path& output) const {
    const std::filesystem::path wav = Scratch(output, ".wav"), ogg = Scratch(output, ".ogg");
    double gainDb = _settings.loudness - Loudness::Integrated(sound.samples, sound.sampleRate);
    const std::string stamp = output.stem().string();
    std::optional<Sound> shipped;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Sound levelled = sound;
        const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
        for (float& s : levelled.samples) s *= gain;
        RoundOffPeaks(levelled.samples);
        if (!levelled.WriteWav(wav) ||
            !ExternalProgram::Run({"oggenc", "-Q", "-q", std::to_string(_settings.quality), "--resample",
                                   std::to_string(_settings.sampleRate), "-c", "VOICE=" + figures.voice, "-c",
                                   "READING=" + Utf8::Encode(line.Reading()), "-c", "STAMP=" + stamp, "-o",
                                   ogg.string(), wav.string()}) ||
            !(shipped = Sound::ReadOgg(ogg))) {
            Engine::Log::Error("voice {0}: the clip cannot be encoded", line.name);
            shipped.reset();
            break;
        }
        figures.loudness = Loudness::Integrated(shipped->samples, shipped->sampleRate);
        if (std::abs(figures.loudness - _settings.loudness) <= RELEVEL_LU) break;
        gainDb += _settings.loudness - figures.loudness;
    }
    std::error_code error;
    std::filesystem::remove(wav, error);
    if (!shipped) {
        std::filesystem::remove(ogg, error);
        return false;
    }
    figures.seconds = shipped->Seconds();
    figures.peakDb = Loudness::PeakDb(shipped->samples);
    if (std::abs(figures.loudness - _settings.loudness) > VoiceSettings::LOUDNESS_TOLERANCE) {
        Engine::Log::Error("voice {0}: its loudness is {1:.1f} LUFS, more than {2} LU from the target {3:.1f} LUFS", line.name,
                           figures.loudness, VoiceSettings::LOUDNESS_TOLERANCE, _settings.loudness);
        std::filesystem::remove(ogg, error);
        return false;
    }
    if (!Engine::Files::WriteAtomic(std::filesystem::path(output).replace_extension(".figures"), figures.ToText()) ||
        !Engine::Files::Move(ogg, output)) {
        std::filesystem::remove(ogg, error);
        return false;
    }
    return true;
}

std::optional<ClipFigures> VoiceStage::MakeWithOpenJTalk(const VoiceLine& line, const std::filesystem::path& output) const {
    thread_local std::unique_ptr<HtsVoice> voice;
    if (!voice) {
        voice = std::make_unique<HtsVoice>();
        if (!voice->Load(OpenJTalk::VOICE)) {
            voice.reset();
            return std::nullopt;
        }
    }
    ClipFigures figures;
    figures.voice = OPEN_JTALK_VOICE;
    figures.checked = true;
    std::optional<JTalkAnalysis> analysis = OpenJTalk::Analyse(Utf8::Encode(line.text), _cacheDir);
    if (!analysis) return std::nullopt;
    const Respelling::Result respelled = Respelling::Respell(line, analysis->words);
    figures.respelled = respelled.stretches;
    if (respelled.stretches > 0 && !(analysis = OpenJTalk::Analyse(Utf8::Encode(respelled.text), _cacheDir)))
        return std::nullopt;
    const std::u32string spoken = SpokenKana::FromPhonemes(analysis->Phonemes());
    figures.spoken = Utf8::Encode(spoken);
    if (!SpokenKana::Matches(line.Reading(), spoken)) {
        Engine::Log::Error("voice {0}: Open JTalk says 「{1}」 where the reading is 「{2}」 (given 「{3}」)", line.name,
                           figures.spoken, Utf8::Encode(line.Reading()), Utf8::Encode(respelled.text));
        return std::nullopt;
    }
    // Speech sounds are stretched to the pace; pauses keep the voice's own length.
    std::optional<std::vector<PhonemeTime>> natural = voice->Timing(analysis->labels);
    if (!natural) return std::nullopt;
    const double naturalPace = HtsVoice::Pace(*natural);
    const double stretch = naturalPace > 0 ? std::clamp(naturalPace / _settings.moraePerSecond, SHORTEST, LONGEST) : 1.0;
    std::optional<Speech> speech = voice->Speak(analysis->labels, *natural, stretch, _settings.halfTones);
    if (!speech) return std::nullopt;
    figures.stretch = stretch;
    figures.pace = HtsVoice::Pace(speech->phonemes);
    figures.f0Low = Percentile(speech->f0, 0.05);
    figures.f0Median = Percentile(speech->f0, 0.5);
    figures.f0High = Percentile(speech->f0, 0.95);
    figures.rawSeconds = speech->sound.Seconds();
    figures.rawLoudness = Loudness::Integrated(speech->sound.samples, speech->sound.sampleRate);
    // Trimmed to the voice's own first and last sound.
    double from = 0, to = figures.rawSeconds;
    auto sounding = [](const PhonemeTime& p) { return p.phoneme != "sil" && p.phoneme != "pau"; };
    auto first = std::find_if(speech->phonemes.begin(), speech->phonemes.end(), sounding);
    auto last = std::find_if(speech->phonemes.rbegin(), speech->phonemes.rend(), sounding);
    if (first != speech->phonemes.end()) {
        from = first->start - _settings.edgeSeconds;
        to = last->end + _settings.edgeSeconds;
    }
    if (!Finish(line, Slice(speech->sound, from, to), figures, output)) return std::nullopt;
    return figures;
}

std::optional<ClipFigures> VoiceStage::MakeWithEspeak(const VoiceLine& line, const std::filesystem::path& output) const {
    ClipFigures figures;
    figures.voice = ESPEAK_VOICE;
    const std::filesystem::path wav = Scratch(output, ".espeak.wav");
    std::optional<Sound> sound;
    if (ExternalProgram::Run({"espeak-ng", "-v", "ja", "-s", std::to_string(ESPEAK_WORDS_A_MINUTE), "-w", wav.string(),
                              Utf8::Encode(line.Reading())}))
        sound = Sound::ReadWav(wav);
    std::error_code error;
    std::filesystem::remove(wav, error);
    if (!sound) {
        Engine::Log::Error("voice {0}: espeak-ng could not speak 「{1}」", line.name, Utf8::Encode(line.Reading()));
        return std::nullopt;
    }
    figures.rawSeconds = sound->Seconds();
    figures.rawLoudness = Loudness::Integrated(sound->samples, sound->sampleRate);
    auto [from, to] = AudibleSpan(*sound);
    Sound trimmed = Slice(*sound, from - _settings.edgeSeconds, to + _settings.edgeSeconds);
    // espeak-ng gives no timing; the pace is the morae of the reading over the sounding time.
    figures.pace = static_cast<double>(SpokenKana::Normalized(line.Reading()).size()) / std::max(0.01, to - from);
    if (!Finish(line, std::move(trimmed), figures, output)) return std::nullopt;
    return figures;
}

bool VoiceStage::Make(const std::vector<VoiceLine>& lines, const std::string& what, unsigned workers) const {
    std::error_code error;
    std::filesystem::create_directories(_cacheDir, error);
    auto figuresFile = [](std::filesystem::path clip) { return clip.replace_extension(".figures"); };
    std::vector<size_t> missing;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::filesystem::path clip = ClipFile(lines[i]);
        if (!std::filesystem::exists(clip) || !std::filesystem::exists(figuresFile(clip))) missing.push_back(i);
    }
    if (!missing.empty() && !_openJTalk) {
        Engine::Log::Warning(
            "voices ({0}): Open JTalk or its voice is not installed ({1}, {2}, {3}); {4} clips are made by espeak-ng "
            "instead, without pitch accent and without the reading check. scripts/setup installs them",
            what, OpenJTalk::PROGRAM, OpenJTalk::DICTIONARY, OpenJTalk::VOICE, missing.size());
    }
    const auto started = std::chrono::steady_clock::now();
    std::atomic<bool> ok{true};
    std::vector<std::optional<ClipFigures>> made(lines.size());
    ParallelFor(missing.size(), workers, [&](size_t m) {
        const size_t i = missing[m];
        const std::filesystem::path clip = ClipFile(lines[i]);
        made[i] = _openJTalk ? MakeWithOpenJTalk(lines[i], clip) : MakeWithEspeak(lines[i], clip);
        if (!made[i]) ok = false;
    });
    const double spokenSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // The comparison: each clip made now, then the whole set.
    size_t checked = 0, count = 0;
    double loudLow = 1e9, loudHigh = -1e9, seconds = 0, rawSeconds = 0, paceLow = 1e9, paceHigh = 0, f0Low = 1e9,
           f0High = 0;
    std::string table;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::optional<ClipFigures> figures = made[i];
        if (figures) {
            Engine::Log::Info("voice {0}: {1}", lines[i].name, figures->Comparison());
        } else if (auto text = Engine::Files::Exists(figuresFile(ClipFile(lines[i]))) ? Engine::Files::ReadText(figuresFile(ClipFile(lines[i]))) : std::nullopt) {
            figures = ClipFigures::Parse(*text);
        }
        if (!figures) continue;
        ++count;
        checked += figures->checked;
        loudLow = std::min(loudLow, figures->loudness);
        loudHigh = std::max(loudHigh, figures->loudness);
        seconds += figures->seconds;
        rawSeconds += figures->rawSeconds;
        paceLow = std::min(paceLow, figures->pace);
        paceHigh = std::max(paceHigh, figures->pace);
        if (figures->f0Median > 0) {
            f0Low = std::min(f0Low, figures->f0Low);
            f0High = std::max(f0High, figures->f0High);
        }
        table += fmt::format("{0}\t{1}\t{2}\n", lines[i].name, figures->Comparison(), figures->spoken);
    }
    Engine::Files::WriteAtomic(_cacheDir / fmt::format("comparison-{0}.txt", what), table);
    if (count == 0) {
        Engine::Log::Error("voices ({0}): none of the {1} clips could be made", what, lines.size());
        return false;
    }
    const std::string pitch = f0High > 0 ? fmt::format("; F0 {0:.0f}–{1:.0f} Hz (5th–95th percentile)", f0Low, f0High) : "";
    Engine::Log::Info(
        "voices ({0}): {1} clips by {2}, {3} made now in {4:.1f} s on {5} threads; reading check passed for {6} of {7}; "
        "loudness {8:.1f} to {9:.1f} LUFS (target {10:.1f}); {11:.1f} s in all ({12:.1f} s as synthesized); "
        "{13:.1f}–{14:.1f} morae/s{15}",
        what, lines.size(), _openJTalk ? OPEN_JTALK_VOICE : ESPEAK_VOICE, missing.size(), spokenSeconds,
        std::min<size_t>(workers, std::max<size_t>(missing.size(), 1)), checked,
        lines.size(), loudLow, loudHigh, _settings.loudness, seconds, rawSeconds, paceLow, paceHigh, pitch);
    return ok && count == lines.size();
}

}  // namespace Content::Voice
