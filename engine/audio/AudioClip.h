#pragma once
// A sound (OGG Vorbis or WAV): decoded in full for effects and voices, or kept compressed and
// decoded as it plays for music (Stream: the mixer's one music stream, so one streamed clip sounds
// at a time). Its length is known even when no device is open.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // nullptr (logged with the name) when the bytes do not decode.
    static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string_view name);
    // A clip that keeps these bytes and decodes them as it plays; nullptr (logged) when they do not
    // decode. A song decoded whole holds many times its compressed bytes.
    static std::shared_ptr<AudioClip> Stream(std::vector<uint8_t> bytes, std::string_view name);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& path);
    // A clip from 16-bit mono samples (sounds made in code).
    static std::shared_ptr<AudioClip> FromSamples(std::span<const int16_t> samples, int frequency,
                                                  std::string_view name);
    // A sine tone with soft edges, for signals and tests.
    static std::shared_ptr<AudioClip> Beep(float frequencyHz, float seconds, std::string_view name = "beep");

    const std::string& name() const { return _name; }
    // The Vorbis comments of an OGG clip ("VOICE=…", as the file holds them); none for WAV.
    const std::vector<std::string>& comments() const { return _comments; }
    // The comments of an OGG Vorbis stream's comment header; empty when there is none or it is
    // cut short.
    static std::vector<std::string> VorbisComments(std::span<const uint8_t> bytes);
    // Seconds.
    float length() const { return _length; }
    // The decoded sound, or the stream of a streamed clip; neither without a mixer.
    Mix_Chunk* chunk() const { return _chunk; }
    Mix_Music* music() const { return _music; }
    bool isStreamed() const { return !_bytes.empty(); }

private:
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}

    std::string _name;
    std::vector<std::string> _comments;
    Mix_Chunk* _chunk = nullptr;
    Mix_Music* _music = nullptr;
    // What a stream reads from, kept for as long as it plays (empty for a decoded clip).
    std::vector<uint8_t> _bytes;
    float _length;
};

}  // namespace Engine
