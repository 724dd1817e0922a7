#pragma once
// The sounds of the check, through the app's one sound manager (nothing plays without one).
#include "app/drill/SoundManager.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

inline void PlayButtonSound(int index) {
    if (auto* sound = Managers::SoundManager::instance()) sound->PlayButtonSFX(index);
}

inline void PlayFlipSound() {
    if (auto* sound = Managers::SoundManager::instance()) sound->FlipBookSFX();
}

inline void PlayCorrectSound(bool isCorrect) {
    if (auto* sound = Managers::SoundManager::instance()) sound->PlayCorrectSound(isCorrect);
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
