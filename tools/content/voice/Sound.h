#pragma once
// A mono sound as the voice stage handles it: samples −1…1 at a sample rate, read from and written
// to 16-bit PCM WAV (what the synthesizers write and the encoder reads) and decoded from OGG
// Vorbis (what is shipped, measured again after encoding).
#include <filesystem>
#include <optional>
#include <vector>

namespace Content::Voice {

struct Sound {
    std::vector<float> samples;
    int sampleRate = 0;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }

    // Several channels are mixed to one. nullopt (logged with the file and why) when the file is
    // not a PCM WAV of 16 bits.
    static std::optional<Sound> ReadWav(const std::filesystem::path& file);
    // nullopt (logged) when the file is not OGG Vorbis.
    static std::optional<Sound> ReadOgg(const std::filesystem::path& file);
    // 16-bit PCM; samples beyond −1…1 are clipped. False (logged) when it cannot be written.
    bool WriteWav(const std::filesystem::path& file) const;
};

}  // namespace Content::Voice
