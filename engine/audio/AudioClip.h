#pragma once
// A sound, decoded in full (OGG Vorbis or WAV). Its length is known even when no device is open.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // nullptr (logged with the name) when the bytes do not decode.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string_view name);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // A clip from 16-bit mono samples (sounds made in code).
    static std::shared_ptr<AudioClip> FromSamples(std::span<const int16_t> samples, int frequency,
                                                  std::string_view name);
    // A sine tone with soft edges, for signals and tests.
    static std::shared_ptr<AudioClip> Beep(float frequencyHz, float seconds, std::string_view name = "beep");

    const std::string& name() const { return _name; }
    // Seconds.
    float length() const { return _length; }
    Mix_Chunk* chunk() const { return _chunk; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk, float length)
        : _name(std::move(name)), _chunk(chunk), _length(length) {}

    std::string _name;
    Mix_Chunk* _chunk;
    float _length;
};

}  // namespace Engine
