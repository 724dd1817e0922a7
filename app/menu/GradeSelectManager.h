#pragma once
// The grade page's controller on the home scene "Grade Select": it fills the grade's background,
// title and name-tag frame, shows the child's name tag, slides the grade page away when a
// content is opened (CallGameSelect), and switches the home scene's camera and UI off while a
// game is shown (ToggleCamera). The progress buttons and the name-tag button call it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class Texture;
namespace UI {
class Camera;
class Image;
class RawImage;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::UI {

class MainMenuManager;
class ViewParent;

class GradeSelectManager : public Engine::Component {
public:
    // Set in the layout: pictures by grade id, the pictures they fill, the name tag's place.
    std::vector<std::shared_ptr<Engine::Texture>> spriteBgMenu;
    std::vector<std::shared_ptr<Engine::Texture>> title;
    std::vector<std::shared_ptr<Engine::Texture>> spriteNametagMenu;
    Engine::UI::Image* titleImage = nullptr;
    Engine::UI::Image* bgMenu = nullptr;
    Engine::UI::Image* NametagMenu = nullptr;
    Engine::UI::RawImage* rawNameTag = nullptr;
    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Camera* mainCam = nullptr;
    ViewParent* viewManager = nullptr;     // the grade page
    ViewParent* gameSelectView = nullptr;  // the main page

    // The registered manager; warns "This component haven't initiated yet." when none.
    static GradeSelectManager* instance();

    // The grade page slides up and away; the main page's view flips.
    void CallGameSelect();
    void LoadNameDrawerScene();
    void ToggleCamera(bool isActive);
    void ToggleCanvas();
    // Logs "Quit the game..." and quits the app.
    void BackToMenu();
    void PlaySFXButton(int index);
    void BackFromDraw(int id);

    int grade() const;
    bool isAddictive() const;
    bool isCameraOn() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void LoadNameTag();

    bool _isActive = false;
    bool _isLoadingScene = false;
    MainMenuManager* _mainMenu = nullptr;
    std::shared_ptr<Engine::Texture> textureNameTag;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
