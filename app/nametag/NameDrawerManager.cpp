#include "app/nametag/NameDrawerManager.h"

#include "app/drill/SoundManager.h"
#include "app/handwrite/NametagDrawer.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace Tarvesk::Omblen::Stelvane::NameTag {

using Managers::PlayDataManager;
using Managers::SoundManager;

NameDrawerManager* NameDrawerManager::instance() {
    return Engine::Singleton<NameDrawerManager>::GetOrWarn("This Component haven't initiated yet.");
}

int NameDrawerManager::grade() const { return _playData->currentGradeId(); }

void NameDrawerManager::Awake() {
    Engine::Singleton<NameDrawerManager>::Set(this);
    _playData = PlayDataManager::instance();
}

void NameDrawerManager::Start() {
    if (screenshot) screenshot->OnDoneCrop += [this](const Screenshot::Capture& texture) { SaveNameTag(texture); };
    if (clearButton) clearButton->onClick += [this] { OnClearButtonClick(); };
    if (submitButton) submitButton->onClick += [this] { OnSubmitButtonClick(); };
    if (menuButton) menuButton->onClick += [this] { LeaveWithoutStoring(); };
    InitNametag();
    if (drawer) drawer->SwitchPointer();
}

void NameDrawerManager::Update() {
    // The stored tag goes as soon as a new stroke begins, so it is never captured with it.
    if (drawer && drawer->isInput() && lastDrawn && lastDrawn->gameObject()->activeSelf()) lastDrawn->gameObject()->SetActive(false);
    if (Engine::Input::backKeyUp()) LeaveWithoutStoring();
}

void NameDrawerManager::InitNametag() {
    PlayDataManager::HandwritingImage stored;
    const bool found = _playData->LoadNametagFromLocal(grade(), stored) && stored;
    if (found) _textureNameTag = Engine::Texture::FromImage(*stored, "nametag");
    if (!lastDrawn) return;
    lastDrawn->texture = found ? _textureNameTag : nullptr;
    lastDrawn->gameObject()->SetActive(found);
}

void NameDrawerManager::ClearPointers() {
    // Every stroke erased, and a fresh trail for the next one.
    if (drawer) drawer->ResetPointer(true);
    if (lastDrawn) lastDrawn->gameObject()->SetActive(false);
}

void NameDrawerManager::OnClearButtonClick() {
    if (_isSubmitted) return;
    ClearPointers();
    SoundManager::instance()->PlayButtonSFX(0);
}

void NameDrawerManager::OnSubmitButtonClick() {
    if (_isSubmitted || _isLeaving) return;
    _isSubmitted = true;
    if (screenshot) screenshot->TakeScreenShot();
    SoundManager::instance()->PlayButtonSFX(0);
    Invoke("DelayedGoToMenu", GO_TO_MENU_DELAY, [this] { DelayedGoToMenu(); });
}

void NameDrawerManager::SaveNameTag(const Screenshot::Capture& texture) {
    ClearPointers();
    if (!texture || !_playData->SaveNametag(*texture, grade()))
        Engine::Log::Error("The name tag of grade {0} could not be stored; the one before is kept", grade());
}

void NameDrawerManager::DelayedGoToMenu() {
    _isLeaving = true;
    Engine::SceneManager::LoadScene(Utilities::Constant::GRADESELECT_SCENENAME);
}

void NameDrawerManager::LeaveWithoutStoring() {
    if (_isSubmitted || _isLeaving) return;
    SoundManager::instance()->PlayButtonSFX(0);
    DelayedGoToMenu();
}

}  // namespace Tarvesk::Omblen::Stelvane::NameTag
