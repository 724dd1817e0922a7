#pragma once
// How the voices sound: set once for every clip, so the child hears one speaker at one pace and
// one level. kanji-content takes each as an option (--voice-pace, --voice-pitch, --voice-loudness).
namespace Content::Voice {

struct VoiceSettings {
    // Morae a second of speech (pauses not counted), measured from the voice's own timing: calm
    // for a child, a little slower than an adult's reading pace of about 8.
    double moraePerSecond = 7.0;
    // Half-tones above the voice's own pitch; 0 keeps the F0 the voice was trained on.
    double halfTones = 0.0;
    // EBU R128 integrated loudness every clip is brought to, LUFS: the level the espeak-ng voices
    // had, so the voices sit with the other sounds as before.
    double loudness = -20.0;
    // Silence kept before the first and after the last sound, seconds.
    double edgeSeconds = 0.05;
    // The shipped clips: OGG Vorbis at this rate and quality, as the other sounds.
    int sampleRate = 22050;
    int quality = 3;

    // How far a shipped clip may be from the target loudness, LU.
    static constexpr double LOUDNESS_TOLERANCE = 1.0;
};

}  // namespace Content::Voice
