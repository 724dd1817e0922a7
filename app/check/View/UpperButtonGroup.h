#pragma once
// The check page's reset button (the page's progress) and practice button (the drill over the check,
// tappable while nothing waits for recognition and the navigation bar is not turning). A child
// who has just written a kanji wrong is the one who should practise it, so a wrong kanji leaves
// the practice button tappable until the page turns; a right one holds it like the bar.
// For the scene "Kanji Kakunin"; it only forwards the child's taps to the judge and the flow.
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}
namespace Tarvesk::Omblen::Stelvane::Handwrite {
class KakuninDrawer;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class TopButtonManager;
}
namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {
class GameCheckManager;
class KakuninTextParent;
class KanjiKakuninManager;
class ResultCheckManager;
}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

class UpperButtonGroup : public Engine::Component {
public:
    KanjiKakuninManager* manager = nullptr;
    ResultCheckManager* resultCheck = nullptr;
    KakuninTextParent* kakuninTextParent = nullptr;
    GameCheckManager* gameCheck = nullptr;
    UI::TopButtonManager* topManager = nullptr;
    Engine::UI::Button* resetButton = nullptr;
    Engine::UI::Button* renshuuButton = nullptr;
    Handwrite::KakuninDrawer* drawer = nullptr;
    bool isRenshuuActive = true;

    void ResetClicked();
    void RenshuuClicked();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
