#pragma once
// The arrow at the page's edge that switches the drill between the introduction and writing mode.
// For the drill view (Move after each switch) and the instruction manager, which blocks input
// while the button moves and starts the pass when it has arrived (OnStartMove / OnFinishMove).
// It is interactive and visible only while the top bar's buttons are.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
struct Sprite;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {
class TopButtonManager;
}

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class LessonDrillViewManager;

class SwitchIntroButton : public Engine::Component {
public:
    static constexpr float MOVE_DURATION = 1.0f;
    static constexpr float BLINK_DURATION = 0.55f;

    // Set by the layout.
    LessonDrillViewManager* viewManager = nullptr;
    TopButtonManager* topManager = nullptr;
    Engine::Vector2 introPosition;
    Engine::Vector2 gamePosition;
    Engine::Vector2 resumeGamePosition;
    Engine::UI::Image* arrowImage = nullptr;
    Engine::UI::CanvasGroup* canvas = nullptr;
    // The arrow towards the writing surface, and back to the introduction.
    std::shared_ptr<Engine::UI::Sprite> selectNext;
    std::shared_ptr<Engine::UI::Sprite> selectPrev;
    Engine::UI::Button* button = nullptr;

    Engine::Event<> OnStartMove;
    Engine::Event<> OnFinishMove;

    // To the place of the view's mode: at once, or (animated) over MOVE_DURATION with a blink.
    void Move(bool isForced);
    void SetActive(bool on);

protected:
    void Awake() override;
    void Start() override;

private:
    // Between the move's start and its end (OnStartMove raised, OnFinishMove not yet).
    bool _moving = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
