#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

double Now() {
    // Sound does not pause with Time::timeScale.
    return Time::unscaledTime;
}

}  // namespace

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

bool AudioSource::IsSounding(const Playing& playing) {
    if (!playing.clip) return false;
    if (playing.loop) return true;
    return Now() - playing.startedAt < playing.clip->length();
}

void AudioSource::ApplyVolume(const Playing& playing) const {
    if (playing.channel < 0 && !playing.onMusicStream) return;
    const float level = mute ? 0.0f : std::clamp(_volume * playing.volumeScale, 0.0f, 1.0f);
    const int mixerVolume = static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
    if (playing.onMusicStream) {
        if (_musicStream == playing.clip->music()) Mix_VolumeMusic(mixerVolume);
        return;
    }
    Mix_Volume(playing.channel, mixerVolume);
}

AudioSource::Playing AudioSource::Start(std::shared_ptr<AudioClip> what, bool looping, float volumeScale) {
    Playing playing{std::move(what), -1, Now(), looping, volumeScale};
    if (playing.clip) {
        const std::string name = std::filesystem::path(playing.clip->name()).stem().string();
        ++_startedClips[name];
        _lastStartedComments[name] = playing.clip->comments();
    }
    if (playing.clip && playing.clip->chunk() && AudioDevice::isOpen()) {
        playing.channel = Mix_PlayChannel(-1, playing.clip->chunk(), looping ? -1 : 0);
        ApplyVolume(playing);
    } else if (playing.clip && playing.clip->music() && AudioDevice::isOpen()) {
        if (Mix_PlayMusic(playing.clip->music(), looping ? -1 : 0) == 0) {
            playing.onMusicStream = true;
            _musicStream = playing.clip->music();
            ApplyVolume(playing);
        }
    }
    return playing;
}

void AudioSource::Halt(const Playing& playing) {
    if (!AudioDevice::isOpen() || !playing.clip) return;
    // The channel (or the music stream) may have been handed to another sound since ours ended.
    if (playing.channel >= 0 && Mix_GetChunk(playing.channel) == playing.clip->chunk() && Mix_Playing(playing.channel)) {
        Mix_HaltChannel(playing.channel);
    }
    if (playing.onMusicStream && _musicStream == playing.clip->music()) {
        Mix_HaltMusic();
        _musicStream = nullptr;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(_main);
    for (const Playing& shot : _oneShots) ApplyVolume(shot);
}

void AudioSource::Play() {
    Halt(_main);
    _main = Start(clip, loop, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    std::erase_if(_oneShots, [](const Playing& shot) { return !IsSounding(shot); });
    _oneShots.push_back(Start(std::move(oneShot), false, volumeScale));
}

void AudioSource::Stop() {
    Halt(_main);
    _main = {};
    for (const Playing& shot : _oneShots) Halt(shot);
    _oneShots.clear();
}

bool AudioSource::isPlaying() const {
    return IsSounding(_main) ||
           std::any_of(_oneShots.begin(), _oneShots.end(), [](const Playing& shot) { return IsSounding(shot); });
}

float AudioSource::time() const {
    if (!_main.clip) return 0.0f;
    const double elapsed = Now() - _main.startedAt;
    const float length = _main.clip->length();
    if (_main.loop && length > 0.0f) return static_cast<float>(std::fmod(elapsed, length));
    return static_cast<float>(std::min<double>(elapsed, length));
}

}  // namespace Engine
