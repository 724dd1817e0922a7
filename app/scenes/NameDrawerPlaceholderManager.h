#pragma once
// Runs the name drawer's page until the drawer itself is built: the page replaces the home
// scene (as the drawer does) and its menu button and the back key load the home scene again.
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

class NameDrawerPlaceholderManager : public Engine::Component {
public:
    Engine::UI::Button* menuButton = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    void Leave();
    bool _leaving = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
