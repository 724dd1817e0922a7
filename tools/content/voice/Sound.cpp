/*
 * Converts between sound files and mono float samples. ReadWav walks the chunks of a RIFF file
 * held in memory, ReadOgg pulls decoded blocks from libvorbisfile, and both average the channels
 * of each frame into one sample. WriteWav goes the other way, building the complete file in memory
 * before writing it at once. On failure, the readers return nullopt and no partial sound.
 */
#include "tools/content/voice/Sound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Content::Voice {

namespace {

// The top byte is widened before its shift, because 128 or more shifted by 24 does not fit a
// signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::optional<Sound> Sound::ReadWav(const std::filesystem::path& file) {
    std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
    if (!bytes) return std::nullopt;
    auto refuse = [&](const char* why) {
        Engine::Log::Error("the sound {0} cannot be read: {1}", file.string(), why);
        return std::nullopt;
    };
    const std::vector<uint8_t>& b = *bytes;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return refuse("it is not a WAV file");
    int channels = 0, bits = 0, rate = 0;
    // Chunks: "fmt " before "data"; a data size past the end (a stream written without knowing its
    // length) means the rest of the file.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b.data() + at + 4);
        const size_t body = at + 8;
        // Limits every read below to bytes that exist, whatever size the chunk claims. The loop
        // condition guarantees that body is not past the end.
        const size_t available = std::min<size_t>(size, b.size() - body);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && available >= 16) {
            // Format code 1 is plain PCM; any other code is refused, even if its samples are 16
            // bits wide.
            if (Le16(b.data() + body) != 1) return refuse("it is not PCM");
            channels = Le16(b.data() + body + 2);
            rate = static_cast<int>(Le32(b.data() + body + 4));
            bits = Le16(b.data() + body + 14);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // These are still 0 when no format chunk came before, so this also refuses a file with
            // its data first.
            if (bits != 16 || channels < 1 || rate <= 0) return refuse("it is not 16-bit PCM with a format chunk first");
            Sound sound;
            sound.sampleRate = rate;
            // Whole frames only: 10 bytes of stereo make 2 frames, and the last 2 bytes are
            // dropped.
            const size_t frames = available / (2 * static_cast<size_t>(channels));
            sound.samples.resize(frames);
            for (size_t f = 0; f < frames; ++f) {
                // Averaged rather than summed, so the mix stays within −1…1: channels of 0.5 and 0
                // give 0.25.
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<int16_t>(Le16(b.data() + body + 2 * (f * channels + c))) / 32768.0f;
                sound.samples[f] = sum / static_cast<float>(channels);
            }
            return sound;
        }
        // RIFF pads chunks to an even length without counting the pad byte, so a chunk of 5 bytes
        // takes up 6.
        at = body + size + (size & 1);
    }
    return refuse("it has no sound data");
}

std::optional<Sound> Sound::ReadOgg(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        Engine::Log::Error("the sound {0} cannot be read: it is not OGG Vorbis", file.string());
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    Sound sound;
    sound.sampleRate = static_cast<int>(info->rate);
    const int channels = info->channels;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns up to 4096 frames, often fewer, in buffers that belong to the library, so they
        // are copied out before the next call. 0 marks the end and a negative number an error.
        const long frames = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (frames < 0) {
            ov_clear(&vorbis);
            Engine::Log::Error("the sound {0} cannot be decoded (error {1})", file.string(), frames);
            return std::nullopt;
        }
        if (frames == 0) break;
        for (long f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][f];
            sound.samples.push_back(sum / static_cast<float>(channels));
        }
    }
    // Also closes the file that ov_fopen opened.
    ov_clear(&vorbis);
    return sound;
}

bool Sound::WriteWav(const std::filesystem::path& file) const {
    std::vector<uint8_t> out;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts everything after this field: 36 header bytes and the data. Three samples give 6 data
    // bytes and 42 here.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    // PCM, then one channel; further down, 2 bytes a frame and 16 bits a sample, which is why the
    // byte rate is twice the sample rate.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float s : samples) {
        // Scaled by 32767 because 1.0 times 32768 would not fit 16 bits. ReadWav divides by 32768,
        // so a full-scale sample comes back just under 1.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(value)));
    }
    if (!Engine::Files::WriteAtomic(file, out)) {
        Engine::Log::Error("the sound {0} cannot be written", file.string());
        return false;
    }
    return true;
}

}  // namespace Content::Voice
