#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/log/Log.h"

namespace Engine {

bool AudioDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, CHANNELS, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool AudioDevice::Open() {
    if (_open) return true;
    if (_tried) return false;
    _tried = true;
    Mix_Init(MIX_INIT_OGG);
    bool opened = TryOpen();
    if (!opened) {
        Log::Warning("No sound device could be opened ({0}); sounds will be silent", Mix_GetError());
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        opened = TryOpen();
    }
    if (!opened) {
        Log::Warning("The silent sound device could not be opened either ({0}); running without sound",
                     Mix_GetError());
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    const char* driver = SDL_GetCurrentAudioDriver();
    _silent = !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0;
    Mix_AllocateChannels(MIXING_CHANNELS);
    _open = true;
    Log::Info("Sound: {0} at {1} Hz{2}", driver ? driver : "none", frequency, _silent ? " (silent)" : "");
    return true;
}

void AudioDevice::Close() {
    if (_open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
    _open = false;
    _tried = false;
    _silent = true;
}

}  // namespace Engine
