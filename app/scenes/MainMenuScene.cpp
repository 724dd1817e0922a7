#include "app/scenes/MainMenuScene.h"

#include "app/menu/ContentManager.h"
#include "app/menu/MainMenuManager.h"
#include "app/progress/Constant.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Utilities::Constant;

void BuildMainMenu(Engine::Scene&) {
    GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), UI::Palette::PAPER);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground());
    // The logo carries the app's name, the chick and the grade.
    UI::AddArt("Title", {320.0f, 400.0f, 960.0f, 520.0f}, UI::ArtKeys::SplashLogo());
    // The grade button plays its sound in its handler (the title controller's PlaySFXButton).
    UI::RoundButton* grade =
        UI::AddRoundButton("Grade Button", {540.0f, 230.0f, 520.0f, 150.0f}, "はじめる", UI::Palette::Content(0), nullptr, 64);
    grade->clickSound = 0;
    UI::RoundButton* exit = UI::AddRoundButton("Exit Button", {640.0f, 80.0f, 320.0f, 110.0f}, "終わる", UI::Palette::QUIET);

    auto* manager = GameObject::Create("Main Menu Manager")->AddComponent<UI::MainMenuManager>();
    manager->exitButton = exit;
    grade->onClick += [manager] {
        UI::ContentManager::instance()->onGradeSelected.Raise(Constant::CURRENT_GRADE);
        manager->PlaySFXButton(0);
        manager->GoToGameMenu();
    };
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
