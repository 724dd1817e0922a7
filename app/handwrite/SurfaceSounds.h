#pragma once
// The sounds the writing surfaces ask for: the wrong-answer sound for a rejected stroke.
// The handwriting library plays nothing itself: the app's SoundManager listens here (joined in
// app/main.cpp), and tests listen to see what was asked.
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class SurfaceSounds {
public:
    // PlayCorrectSound(isCorrect) of the sound manager.
    static inline Engine::Event<bool> OnPlayCorrectSound;

    static void PlayCorrectSound(bool isCorrect) { OnPlayCorrectSound.Raise(isCorrect); }
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
