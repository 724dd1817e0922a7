#include "app/scenes/PlaceholderScenes.h"

#include <string>

#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/scenes/PlaceholderGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;
using Utilities::Constant;

namespace {

const Color PAPER{0.984f, 0.969f, 0.925f, 1.0f};
const Color TEXT{0.169f, 0.169f, 0.2f, 1.0f};
// Ids of GameSelectManager::SetSceneStatus.
constexpr int NO_STATUS = -1;

// The title of the game page now open ("漢字かくにん ドリル　1").
std::string GameTitle() { return Managers::PlayDataManager::instance()->menuTabTitle(); }

// The colour of the content now open.
Color ContentColor() {
    static constexpr unsigned COLORS[] = {0xE8663D, 0x3FA34D, 0x2F80C8, 0x8A5CC7, 0xD9577F};
    const int content = Managers::PlayDataManager::instance()->currentContentId();
    return ColorFromHex(COLORS[content >= 0 && content < 5 ? content : 0]);
}

// A game's page with a coloured title strip, the name in the middle and a menu button; it slides
// over the main page and returns as every game returns.
void BuildPlaceholder(const std::string& sceneName, const std::string& title, Color color, int statusId) {
    GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    GameObject* view = FillParent("Game View");
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), PAPER, view);
    AddPicture("Title Strip", {0.0f, 880.0f, 1600.0f, 120.0f}, color, view);
    AddLabel("Title", {140.0f, 880.0f, 1320.0f, 120.0f}, title, 56, view)->color = Color::White();
    AddLabel("Scene Name", {0.0f, 400.0f, 1600.0f, 160.0f}, sceneName, 72, view)->color = TEXT;
    Engine::UI::Button* menu = AddButton("Menu Button", {24.0f, 896.0f, 96.0f, 88.0f}, "もどる", Engine::Color::Lerp(color, Color::Black(), 0.2f), view);
    auto* manager = view->AddComponent<PlaceholderGameManager>();
    manager->sceneName = sceneName;
    manager->menuButton = menu;
    manager->sceneStatusId = statusId;
    manager->animDuration = 0.5f;
}

}  // namespace

void BuildExamMenuPlaceholder(Engine::Scene&) {
    BuildPlaceholder(Constant::TESTMENU_SCENENAME, GameTitle(), ContentColor(), NO_STATUS);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
