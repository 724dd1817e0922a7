#pragma once
// The check page's clear button (writing that waits for recognition; with none, in the reading
// check, one character back) and pin button (the kanji's pin flag, saved at each toggle, shown by colour).
// For the scene "Kanji Kakunin"; it only forwards the child's taps to the judge and the flow.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI
namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
}
namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {
class ResultCheckManager;
}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

class KanjiKakuninViewManager;

class BottomButtonGroup : public Engine::Component {
public:
    KanjiKakuninViewManager* viewManager = nullptr;
    ResultCheckManager* resultCheck = nullptr;
    UI::PageControl* pageControl = nullptr;
    Engine::UI::Button* clearButton = nullptr;
    Engine::UI::Button* pinnedButton = nullptr;
    // The pin button's picture; tinted by the state.
    Engine::UI::Image* pinnedImage = nullptr;
    Engine::Color activeColor = Engine::Color::White();
    Engine::Color pinnedColor{0.0f, 1.0f, 1.0f, 1.0f};

    bool isPinned() const { return _isPinned; }
    void ClearClicked();
    void PinClicked();

protected:
    void Start() override;

private:
    void CheckPinned();
    void Recolour();
    bool _isPinned = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
