#include "app/menu/GradeSelectManager.h"

#include "app/drill/SoundManager.h"
#include "app/menu/ContentManager.h"
#include "app/menu/MainMenuManager.h"
#include "app/menu/ViewParent.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;
using Utilities::Constant;

namespace {

void FillFromList(Engine::UI::Image* image, const std::vector<std::shared_ptr<Engine::Texture>>& list, int grade,
                  const char* what) {
    if (!image) return;
    if (grade < 0 || grade >= static_cast<int>(list.size()) || !list[static_cast<size_t>(grade)]) {
        Engine::Log::Warning("The grade page has no {0} picture for grade {1}", what, grade);
        return;
    }
    image->SetTexture(list[static_cast<size_t>(grade)]);
}

}  // namespace

GradeSelectManager* GradeSelectManager::instance() { return Engine::Singleton<GradeSelectManager>::GetOrWarn(); }

void GradeSelectManager::Awake() {
    Engine::Singleton<GradeSelectManager>::RegisterOrDestroy(this, "Duplicate instance found!\nWill destroy itself");
}

void GradeSelectManager::Start() {
    _isActive = true;
    _isLoadingScene = false;
    if (MainMenuManager* mainMenu = Engine::Singleton<MainMenuManager>::Get()) {
        _mainMenu = mainMenu;
        if (mainMenu->isLoadAddictive) {
            mainMenu->SetGameMenu(this, viewManager);
        } else {
            Engine::Object::Destroy(mainMenu->gameObject());
            _mainMenu = nullptr;
        }
    }
    if (Engine::Singleton<ContentManager>::Get()) {
        FillFromList(bgMenu, spriteBgMenu, grade(), "background");
        FillFromList(titleImage, title, grade(), "title");
        FillFromList(NametagMenu, spriteNametagMenu, grade(), "name-tag frame");
    }
    LoadNameTag();
}

void GradeSelectManager::LoadNameTag() {
    Managers::PlayDataManager::HandwritingImage image;
    if (!PlayDataManager::instance()->LoadNametagFromLocal(grade(), image) || !image || !rawNameTag) return;
    textureNameTag = Engine::Texture::FromImage(*image, "nametag");
    rawNameTag->texture = textureNameTag;
    rawNameTag->gameObject()->SetActive(true);
}

void GradeSelectManager::CallGameSelect() {
    if (viewManager) viewManager->ToggleView();
    if (gameSelectView) gameSelectView->ToggleView();
}

void GradeSelectManager::LoadNameDrawerScene() {
    if (_isLoadingScene) return;
    _isLoadingScene = true;
    Engine::SceneManager::LoadScene(Constant::NAMEDRAWER_SCENENAME);
}

void GradeSelectManager::ToggleCamera(bool isActive) {
    if (mainCam) mainCam->SetEnabled(isActive);
    if (canvasObject) canvasObject->SetActive(isActive);
}

bool GradeSelectManager::isCameraOn() const { return !mainCam || mainCam->enabled(); }

void GradeSelectManager::ToggleCanvas() {
    _isActive = !_isActive;
    if (canvasObject) canvasObject->SetActive(_isActive);
}

void GradeSelectManager::BackToMenu() {
    Engine::Log::Info("Quit the game...");
    Engine::Application::Quit();
}

void GradeSelectManager::PlaySFXButton(int index) { Managers::SoundManager::instance()->PlayButtonSFX(index); }

void GradeSelectManager::BackFromDraw(int id) {
    if (id != 1 || !viewManager) return;
    Engine::GameObject& view = viewManager->viewObject ? *viewManager->viewObject : *viewManager->gameObject();
    view.SetActive(false);
    view.transform().anchoredPosition.y += Engine::CanvasSpace::REFERENCE_HEIGHT;
}

int GradeSelectManager::grade() const { return PlayDataManager::instance()->currentGradeId(); }

bool GradeSelectManager::isAddictive() const {
    MainMenuManager* mainMenu = Engine::Singleton<MainMenuManager>::Get();
    return mainMenu && mainMenu->isLoadAddictive;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
