#pragma once
// The sound output. Opens the system's audio device; where there is none (CI, servers,
// SDL_AUDIODRIVER=dummy) it falls back to SDL's silent dummy device, and if even that fails it
// runs without a device. Clips keep their lengths and sources their timing in every case, so the
// app behaves the same with or without sound.
namespace Engine {

class AudioDevice {
public:
    static constexpr int FREQUENCY = 44100;
    static constexpr int CHANNELS = 2;
    static constexpr int MIXING_CHANNELS = 32;

    // Idempotent; returns whether a mixer (real or silent dummy) is open.
    static bool Open();
    static void Close();
    static bool isOpen() { return _open; }
    // No sound can be heard: the dummy device or no device at all.
    static bool isSilent() { return _silent; }
    // Bytes per second of decoded sound in the mixer's format.
    static int bytesPerSecond() { return _bytesPerSecond; }

private:
    static bool TryOpen();
    static inline bool _open = false;
    static inline bool _silent = true;
    static inline bool _tried = false;
    static inline int _bytesPerSecond = 0;
};

}  // namespace Engine
