#pragma once
// The small waiting card shown while the settings page closes: "HI!" with zero, one and two dots
// in turn, one step a second.
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

class LoadingSettingPopup : public Engine::Component {
public:
    // Set in the layout.
    Engine::UI::CanvasGroup* canvasGroup = nullptr;
    Engine::GameObject* parent = nullptr;
    Engine::UI::Text* loadingText = nullptr;

    void SetActive(bool isActive);
    bool isActive() const { return _isActive; }
    // The text for a timer of that many seconds.
    static std::string TextAt(float seconds);

protected:
    void Update() override;

private:
    static constexpr const char* LOADING_WORDS = "HI!";

    bool _isActive = false;
    float _timer = 0.0f;
};

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
