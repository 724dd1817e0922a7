#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

uint32_t ReadLe(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

// Length of an Ogg Vorbis stream from its headers: the last page's granule position (samples)
// over the identification header's sample rate. Used when no mixer can decode the clip.
std::optional<float> OggVorbisLength(std::span<const uint8_t> bytes) {
    constexpr uint8_t IDENT[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto find = [&](const uint8_t* what, size_t n, size_t from) -> std::optional<size_t> {
        for (size_t i = from; i + n <= bytes.size(); ++i) {
            if (std::memcmp(bytes.data() + i, what, n) == 0) return i;
        }
        return std::nullopt;
    };
    auto ident = find(IDENT, sizeof IDENT, 0);
    if (!ident || *ident + 16 > bytes.size()) return std::nullopt;
    const uint32_t rate = ReadLe(bytes.data() + *ident + 12, 4);
    std::optional<size_t> lastPage;
    const uint8_t capture[] = {'O', 'g', 'g', 'S'};
    for (auto page = find(capture, 4, 0); page; page = find(capture, 4, *page + 1)) lastPage = page;
    if (!lastPage || *lastPage + 14 > bytes.size() || rate == 0) return std::nullopt;
    const uint64_t granule = ReadLe(bytes.data() + *lastPage + 6, 4) |
                             (static_cast<uint64_t>(ReadLe(bytes.data() + *lastPage + 10, 4)) << 32);
    return static_cast<float>(static_cast<double>(granule) / rate);
}

// Length of a WAV file from SDL's own reader (works without a mixer).
std::optional<float> WavLength(std::span<const uint8_t> bytes) {
    SDL_AudioSpec audio;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source || !SDL_LoadWAV_RW(source, 1, &audio, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    const int bytesPerSecond = audio.freq * audio.channels * (SDL_AUDIO_BITSIZE(audio.format) / 8);
    return bytesPerSecond > 0 ? std::optional<float>(static_cast<float>(length) / bytesPerSecond) : std::nullopt;
}

std::vector<uint8_t> MonoWav(std::span<const int16_t> samples, int frequency) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> wav;
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(frequency), 4);
    put(static_cast<uint32_t>(frequency * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (int16_t s : samples) put(static_cast<uint16_t>(s), 2);
    return wav;
}

// The length from the bytes alone, for a clip no mixer decodes.
std::optional<float> LengthWithoutMixer(std::span<const uint8_t> bytes) {
    std::optional<float> length = OggVorbisLength(bytes);
    if (!length) length = WavLength(bytes);
    return length;
}

}  // namespace

std::vector<std::string> AudioClip::VorbisComments(std::span<const uint8_t> bytes) {
    constexpr uint8_t HEADER[] = {0x03, 'v', 'o', 'r', 'b', 'i', 's'};
    const uint8_t* found = std::search(bytes.data(), bytes.data() + bytes.size(), std::begin(HEADER), std::end(HEADER));
    size_t at = static_cast<size_t>(found - bytes.data()) + sizeof HEADER;
    // Lengths are read only where four bytes remain, and strings only where they fit.
    auto length = [&]() -> std::optional<size_t> {
        if (at + 4 > bytes.size()) return std::nullopt;
        const size_t value = ReadLe(bytes.data() + at, 4);
        at += 4;
        return value;
    };
    std::vector<std::string> comments;
    std::optional<size_t> vendor = length();
    if (!vendor || *vendor > bytes.size() - at) return {};
    at += *vendor;
    std::optional<size_t> count = length();
    for (size_t i = 0; count && i < *count; ++i) {
        std::optional<size_t> size = length();
        if (!size || *size > bytes.size() - at) return {};
        comments.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), *size);
        at += *size;
    }
    return comments;
}

AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(_chunk);
    if (_music) Mix_FreeMusic(_music);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    if (bytes.empty()) {
        Log::Warning("Sound \"{0}\" is empty", name);
        return nullptr;
    }
    if (AudioDevice::Open()) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) {
            Log::Warning("Sound \"{0}\" could not be decoded: {1}", name, Mix_GetError());
            return nullptr;
        }
        const float length = static_cast<float>(chunk->alen) / AudioDevice::bytesPerSecond();
        auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(name), length));
        clip->_chunk = chunk;
        clip->_comments = VorbisComments(bytes);
        return clip;
    }
    std::optional<float> length = LengthWithoutMixer(bytes);
    if (!length) {
        Log::Warning("Sound \"{0}\" could not be read", name);
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(name), *length));
    clip->_comments = VorbisComments(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Stream(std::vector<uint8_t> bytes, std::string_view name) {
    if (bytes.empty()) {
        Log::Warning("Sound \"{0}\" is empty", name);
        return nullptr;
    }
    std::optional<float> length = LengthWithoutMixer(bytes);
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::string(name), length.value_or(0.0f)));
    clip->_comments = VorbisComments(bytes);
    clip->_bytes = std::move(bytes);
    if (AudioDevice::Open()) {
        SDL_RWops* source = SDL_RWFromConstMem(clip->_bytes.data(), static_cast<int>(clip->_bytes.size()));
        clip->_music = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
        if (!clip->_music) {
            Log::Warning("Sound \"{0}\" could not be decoded: {1}", name, Mix_GetError());
            return nullptr;
        }
        const double seconds = Mix_MusicDuration(clip->_music);
        if (seconds > 0.0) clip->_length = static_cast<float>(seconds);
    } else if (!length) {
        Log::Warning("Sound \"{0}\" could not be read", name);
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    size_t size = 0;
    void* data = SDL_LoadFile(path.c_str(), &size);
    if (!data) {
        Log::Warning("Sound file \"{0}\" could not be opened: {1}", path, SDL_GetError());
        return nullptr;
    }
    auto clip = Decode({static_cast<const uint8_t*>(data), size}, path);
    SDL_free(data);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::span<const int16_t> samples, int frequency,
                                                  std::string_view name) {
    if (samples.empty() || frequency <= 0) {
        Log::Warning("Sound \"{0}\" has no samples", name);
        return nullptr;
    }
    return Decode(MonoWav(samples, frequency), name);
}

std::shared_ptr<AudioClip> AudioClip::Beep(float frequencyHz, float seconds, std::string_view name) {
    constexpr int RATE = 22050;
    const int count = std::max(1, static_cast<int>(seconds * RATE));
    std::vector<int16_t> samples(static_cast<size_t>(count));
    const int fade = std::min(count / 4, RATE / 100);  // 10 ms edges, so the tone does not click
    for (int i = 0; i < count; ++i) {
        float envelope = 1.0f;
        if (fade > 0) envelope = std::min({1.0f, static_cast<float>(i) / fade, static_cast<float>(count - 1 - i) / fade});
        const double phase = 2.0 * M_PI * frequencyHz * i / RATE;
        samples[static_cast<size_t>(i)] = static_cast<int16_t>(std::sin(phase) * envelope * 12000.0f);
    }
    return FromSamples(samples, RATE, name);
}

}  // namespace Engine
