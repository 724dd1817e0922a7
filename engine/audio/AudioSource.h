#pragma once
// Plays clips on its object: one main clip (music: set loop), and one-shot sounds over it.
// Timing follows the game's clock, not the device, so isPlaying is true for a clip's length
// whether or not a sound device is present (headless runs behave as the app does).
//
//   auto* music = object->AddComponent<AudioSource>();
//   music->clip = bgm; music->loop = true; music->Play();
//   effects->PlayOneShot(correctSound);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    float volume() const { return _volume; }
    // 0..1; applies to what is playing too.
    void SetVolume(float volume);

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot of this source.
    void Stop();
    // The main clip or a one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;

    // How many times each clip was started by any source since the run began, by the clip's
    // name without folder or extension ("button0"); what test scripts check was heard.
    static const std::map<std::string, int, std::less<>>& startedClips() { return _startedClips; }
    // The comments of the clip last started under each name: which clip was heard.
    static const std::map<std::string, std::vector<std::string>, std::less<>>& lastStartedComments() {
        return _lastStartedComments;
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        int channel = -1;
        double startedAt = 0.0;
        bool loop = false;
        float volumeScale = 1.0f;
        // A streamed clip sounds on the mixer's music stream instead of a channel.
        bool onMusicStream = false;
    };
    Playing Start(std::shared_ptr<AudioClip> what, bool looping, float volumeScale);
    void Halt(const Playing& playing);
    void ApplyVolume(const Playing& playing) const;
    static bool IsSounding(const Playing& playing);

    static inline std::map<std::string, int, std::less<>> _startedClips;
    static inline std::map<std::string, std::vector<std::string>, std::less<>> _lastStartedComments;
    // The stream last started on the music stream, by any source (a new one replaces it there).
    static inline const Mix_Music* _musicStream = nullptr;

    float _volume = 1.0f;
    Playing _main;
    std::vector<Playing> _oneShots;
};

}  // namespace Engine
