#pragma once
// The confirmation popup of the settings page: the page dims, the question card grows in from
// three times its size while it fades in, and closes the same way back. The action handed to
// CallPopup runs once, after the close, and only when the child pressed confirm; a cancel drops
// it, so a cancelled action never runs later with another confirm.
//
// While it is open or moving, its full-screen ground takes every touch, so nothing under it can
// be pressed; its own buttons are ignored while it moves (a second quick confirm changes nothing).
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::SettingMenu {

class AlertPopup : public Engine::Component {
public:
    // Set in the layout.
    Engine::GameObject* content = nullptr;
    Engine::UI::CanvasGroup* contentCanvas = nullptr;
    Engine::UI::Button* confirmButton = nullptr;
    Engine::UI::Button* cancelButton = nullptr;
    float fadeDuration = 1.0f;
    float popupScale = 3.0f;
    Engine::Color activeBackgroundColor{0.0f, 0.0f, 0.0f, 0.45f};

    Engine::Event<> OnConfirm;

    // Keeps `callback` for a confirm and opens the popup. Ignored (the callback dropped) while
    // the popup is already open or moving.
    void CallPopup(std::function<void()> callback);
    bool isAnimating() const { return _isAnimating; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnConfirmClick();
    void OnCancelClick();
    void Close();
    // The background colour, body alpha and body scale tweened together; `atEnd` after the scale.
    void Animate(Engine::Color background, float alpha, float scale, std::function<void()> atEnd);

    bool _isAnimating = false;
    bool _isConfirm = false;
    Engine::UI::Image* _img = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::SettingMenu
