#pragma once
// Runs a game scene that is not built yet: its view slides in over the main page (and the home
// scene's camera goes off), shows the game's name, and returns on its menu button or the back
// key the way every game returns: OnBackToMenu, the home camera back on, the view slides away
// and the scene unloads when the slide ends.
#include <string>

#include "app/menu/ViewParent.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

class PlaceholderGameManager : public UI::ViewParent {
public:
    // Set by the layout: the scene to unload, the button that returns, and the id the main page
    // keeps the scene's state under (SetSceneStatus; −1 for none).
    std::string sceneName;
    Engine::UI::Button* menuButton = nullptr;
    int sceneStatusId = -1;

    void Close();

protected:
    void Start() override;
    void Update() override;

private:
    bool _closing = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
