#pragma once
// The drill's home button: leaves the drill (as the back key does). Not pressable while the view
// slides or switches mode.
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class LessonDrillManager;
class LessonDrillViewManager;

class MenuButton : public Engine::Component {
public:
    // Set by the layout.
    LessonDrillManager* manager = nullptr;
    LessonDrillViewManager* lessonDrillView = nullptr;
    Engine::UI::Button* button = nullptr;

protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
