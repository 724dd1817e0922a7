#pragma once
// The page shown in a game: the index of the kanji (or problem) on screen, wrapping around the
// lesson. The navigation bar (TopButtonManager) changes it; the game listens to its events and
// shows the new page. It knows nothing of flips or buttons.
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class PageControl : public Engine::Component {
public:
    // Set by the layout: the game, which tells how many pages there are.
    Interfaces::IKanjiCounter* kanjiCounter = nullptr;
    int currentIndex = 0;

    // Raised after the index changed.
    Engine::Event<> ToNextPage;
    Engine::Event<> ToPrevPage;
    Engine::Event<int> SkipPageTo;
    Engine::Event<> OnResetCounter;

    // The game's page count; 0 without a game.
    int kanjiCount() const;

    // One page on, page n − 1 going to page 0.
    void NextIndex();
    // One page back, page 0 going to page n − 1.
    void PrevIndex();
    void SkipToIndex(int id);
    void ResetIndex();
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
