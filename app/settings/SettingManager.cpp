#include "app/settings/SettingManager.h"

#include "app/drill/SoundManager.h"
#include "app/menu/GameSelectManager.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/settings/ButtonOption.h"
#include "app/settings/LoadingSettingPopup.h"
#include "app/settings/ToggleOption.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

using Managers::PlayDataManager;
using Managers::SoundManager;

const SettingData& SettingManager::settingData() const { return _playData->currentSettingData(); }

int SettingManager::grade() const { return _playData->currentGradeId(); }

void SettingManager::Start() {
    _playData = PlayDataManager::instance();
    if (soundToggle) soundToggle->InitToggleValue(SoundManager::instance()->isPlayMusic());
    if (hideText2Toggle) hideText2Toggle->InitToggleValue(settingData().hideTest2());
    if (skipIntro) skipIntro->InitToggleValue(settingData().skipIntro());
    if (skipAnimation) skipAnimation->InitToggleValue(settingData().skipAnim());
    for (int content = 0; content < static_cast<int>(deleteProgress.size()); ++content) {
        if (!deleteProgress[content]) continue;
        deleteProgress[content]->OnButtonClick += [this, content] {
            Engine::Log::Info("Delete progress clicked...");
            _playData->DeleteProgress(grade(), content);
        };
    }
    if (soundToggle) soundToggle->OnToggleClick += [this](bool on) { ToggleMusic(on); };
    if (skipIntro) skipIntro->OnToggleClick += [this](bool on) { ToggleSkipIntro(on); };
    if (skipAnimation) skipAnimation->OnToggleClick += [this](bool on) { ToggleSkipAnimation(on); };
    if (hideText2Toggle) hideText2Toggle->OnToggleClick += [this](bool on) { ToggleHideTest(on); };
    if (menuButton) menuButton->onClick += [this] { BackToMenu(); };
}

void SettingManager::Update() {
    if (Engine::Input::backKeyUp()) BackToMenu();
}

void SettingManager::ToggleMusic(bool isActive) {
    SoundManager* sound = SoundManager::instance();
    sound->ToggleBGM(isActive);
    sound->ToggleSFX(isActive);
    sound->ToggleVolume(isActive);
}

namespace {

// A value the store did not take is not shown as set: the switch goes back (the store logged why).
void KeepShownAsStored(bool stored, bool isActive, ToggleOption* toggle) {
    if (!stored && toggle) toggle->InitToggleValue(!isActive);
}

}  // namespace

void SettingManager::ToggleHideTest(bool isActive) {
    KeepShownAsStored(_playData->SetHideTest2(isActive, -1), isActive, hideText2Toggle);
}

void SettingManager::ToggleSkipIntro(bool isActive) { KeepShownAsStored(_playData->SetSKipIntro(isActive, -1), isActive, skipIntro); }

void SettingManager::ToggleSkipAnimation(bool isActive) {
    KeepShownAsStored(_playData->SetSkipAnimation(isActive, -1), isActive, skipAnimation);
}

void SettingManager::BackToMenu() {
    if (_isBusy) return;
    if (loadingPopup) loadingPopup->SetActive(true);
    _isBusy = true;
    StartTask(Close());
}

Engine::Task SettingManager::Close() {
    co_await Engine::WaitEndOfFrame();
    if (UI::GameSelectManager* main = UI::GameSelectManager::instance()) {
        _backToMenuToken = main->OnBackToMenu.Subscribe([this] { DeactivateLoadingPopup(); });
        main->OnBackToMenu.Raise();
    }
    Engine::SceneManager::UnloadSceneAsync(Utilities::Constant::SETTING_SCENENAME);
}

void SettingManager::DeactivateLoadingPopup() {
    if (UI::GameSelectManager* main = UI::GameSelectManager::instance()) main->OnBackToMenu.Unsubscribe(_backToMenuToken);
    if (loadingPopup) loadingPopup->SetActive(false);
}

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
