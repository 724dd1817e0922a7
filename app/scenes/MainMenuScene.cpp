#include "app/scenes/MainMenuScene.h"

#include <fmt/format.h>

#include "app/drill/SoundManager.h"
#include "app/menu/ContentManager.h"
#include "app/menu/MainMenuManager.h"
#include "app/progress/Constant.h"
#include "app/scenes/LayoutHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;
using Utilities::Constant;

void BuildMainMenu(Engine::Scene&) {
    GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), ColorFromHex(0xFBF7EC));
    AddLabel("Title", {0.0f, 640.0f, 1600.0f, 200.0f}, "かん字ドリル", 120)->color = ColorFromHex(0x2B2B33);
    Engine::UI::Button* grade = AddButton("Grade Button", {550.0f, 380.0f, 500.0f, 150.0f},
                                          fmt::format("{0}年生", Constant::CURRENT_GRADE + 1), ColorFromHex(0xE8663D));
    grade->gameObject()->FindChild("Label")->GetComponent<Engine::UI::Text>()->fontSize = 64;
    Engine::UI::Button* exit = AddButton("Exit Button", {650.0f, 160.0f, 300.0f, 110.0f}, "おわる", ColorFromHex(0x7A8899));
    exit->gameObject()->FindChild("Label")->GetComponent<Engine::UI::Text>()->fontSize = 40;

    auto* manager = GameObject::Create("Main Menu Manager")->AddComponent<UI::MainMenuManager>();
    manager->exitButton = exit;
    grade->onClick += [manager] {
        UI::ContentManager::instance()->onGradeSelected.Raise(Constant::CURRENT_GRADE);
        manager->PlaySFXButton(0);
        manager->GoToGameMenu();
    };
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
