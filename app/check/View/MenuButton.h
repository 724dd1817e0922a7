#pragma once
// The check page's menu button (the navigation bar's home button): back to the main page, not while
// the view slides.
// For the scene "Kanji Kakunin"; it only forwards the child's taps to the judge and the flow.
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}
namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {
class KanjiKakuninManager;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

class KanjiKakuninViewManager;

class MenuButton : public Engine::Component {
public:
    KanjiKakuninManager* manager = nullptr;
    KanjiKakuninViewManager* viewManager = nullptr;
    Engine::UI::Button* _btn = nullptr;

    void Clicked();

protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
