#pragma once
// The check page's menu button (the navigation bar's home button): back to the main page, not while
// the view slides.
// For the scene "Kanji Kakunin"; it only forwards the child's taps to the judge and the flow.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI
namespace Tarvesk::Omblen::Stelvane::Handwrite {
class KakuninDrawer;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
class TopButtonManager;
}  // namespace Tarvesk::Omblen::Stelvane::UI

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {
class GameCheckManager;
class KakuninTextParent;
class KanjiKakuninManager;
class ResultCheckManager;
}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame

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
