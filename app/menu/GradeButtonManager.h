#pragma once
// The name tag on the grade page: a tap on it opens the name-tag drawing page ("Name Drawer");
// until the child has drawn one, a hint says so.
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class GradeButtonManager : public Engine::Component {
public:
    // Set in the layout: the button, the child's name tag picture (shown by the grade page's
    // manager once one is drawn) and the hint shown until then.
    Engine::UI::Button* nameTagButton = nullptr;
    Engine::GameObject* nameTag = nullptr;
    Engine::GameObject* nameTagHint = nullptr;

    void OnNameTagClicked();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
