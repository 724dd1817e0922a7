#pragma once
// The app's one small confirmation, as every page lays it out: the page dims and a card asks
// the question with a line under it, a cancel button and a confirm button. For the settings page
// (deleting a record), the drill (erasing a finished kanji's last pass) and the tests (skipping a
// problem); the behaviour is SettingMenu::AlertPopup's.
#include <string>

namespace Engine {
class GameObject;
}
namespace Tarvesk::Omblen::Stelvane::SettingMenu {
class AlertPopup;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

struct ConfirmWords {
    std::string title;
    std::string text;
    std::string cancel;
    std::string confirm;
};

// Over the whole canvas under `root`, closed until asked.
SettingMenu::AlertPopup* AddConfirmPopup(Engine::GameObject* root, const ConfirmWords& words);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
