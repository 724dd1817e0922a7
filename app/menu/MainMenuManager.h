#pragma once
// The controller of the title scene "Main Menu": its grade button opens the home scene, its exit
// button and the back key quit the app. With isLoadAddictive the home scene is loaded over the
// title scene and only its UI is switched afterwards; otherwise the home scene replaces it.
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class GradeSelectManager;
class ViewParent;

class MainMenuManager : public Engine::Component {
public:
    // Set in the layout.
    bool isLoadAddictive = false;
    Engine::UI::Button* exitButton = nullptr;

    bool isMainMenuLoaded = false;

    // The registered manager; warns "Manager haven't initiated yet..." when none.
    static MainMenuManager* instance();

    void GoToGameMenu();
    void SetGameMenu(GradeSelectManager* mng, ViewParent* view);
    void PlaySFXButton(int index);
    // Logs "Quitting..." and quits the app.
    void OnExitApp();

protected:
    void Awake() override;
    // The title scene has its music too.
    void Start() override;
    void Update() override;

private:
    GradeSelectManager* _mainMenu = nullptr;
    ViewParent* _mainMenuView = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
