#pragma once
// The settings page (scene "Settings", loaded over the grade page): the sound switch (for the
// whole app), the three switches of the current grade (hide test 2, skip the introduction, skip
// the stroke animation) and one delete button per content, each behind the confirmation popup.
// A switch stores its value the moment it is flipped; a delete runs only after its confirm.
//
// Leaving (menu button or back key) shows the waiting card, raises the main page's
// OnBackToMenu (the tabs and the grade page refresh from the stored values) and unloads the
// scene; a second leave while it closes is ignored.
//
// It only turns taps into calls of the play-data manager and the sound manager; what the
// values do is theirs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventToken.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayDataManager;
}

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

class ButtonOption;
class LoadingSettingPopup;
class SettingData;
class ToggleOption;

class SettingManager : public Engine::Component {
public:
    // Set in the layout.
    ToggleOption* soundToggle = nullptr;
    ToggleOption* hideText2Toggle = nullptr;
    ToggleOption* skipIntro = nullptr;
    ToggleOption* skipAnimation = nullptr;
    // Button i deletes content i of the grade (practice, kanji check, reading check, test 1, test 2).
    std::vector<ButtonOption*> deleteProgress;
    Engine::UI::Button* menuButton = nullptr;
    LoadingSettingPopup* loadingPopup = nullptr;

    const SettingData& settingData() const;
    int grade() const;

    void BackToMenu();
    void ToggleMusic(bool isActive);
    void ToggleHideTest(bool isActive);
    void ToggleSkipIntro(bool isActive);
    void ToggleSkipAnimation(bool isActive);
    void DeactivateLoadingPopup();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Task Close();

    bool _isBusy = false;
    Managers::PlayDataManager* _playData = nullptr;
    Engine::EventToken _backToMenuToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
