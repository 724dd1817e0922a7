#pragma once
// One tab of the main page: its title, its picture (selected or not), a shade while another tab
// is shown. A tap shows its panel. Test 2's tab follows the grade's hide-test-2 setting: gone and
// dead while it is on, back as soon as it is off (checked again on every return to the tabs).
#include <memory>
#include <string>

#include "app/menu/GameType.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
struct Sprite;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {

class MultitabManager;

class TabButton : public Engine::Component {
public:
    static constexpr float AVAILABILITY_FADE = 0.1f;

    int index = -1;
    // Set in the layout.
    GameType type = GameType::None;
    Engine::UI::Text* btnText = nullptr;
    std::shared_ptr<Engine::UI::Sprite> selectedSprite;
    std::shared_ptr<Engine::UI::Sprite> deselectedSPrite;
    Engine::GameObject* shadeImage = nullptr;
    MultitabManager* manager = nullptr;
    Engine::Color imgColor = Engine::Color::White();
    // The title's colour while another tab is shown (the pale tab behind); set in the layout.
    Engine::Color deselectedTextColor = Engine::Color::White();
    // The title shrinks to this size at the least to fit its tab.
    int minFontSize = 20;

    void SetInitValue(int idx, const std::string& txt, int fontSize, Engine::Color fontColor);
    // Remembers the tab's colour; tints the picture only when the tab has no pictures of its own.
    void Init(Engine::Color color);
    // Shows or hides the tab by the hide-test-2 setting (test 2's tab only), over AVAILABILITY_FADE.
    void CheckAvailability();
    void SetShadeActive(bool isActive);
    bool isOffered() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnClicked();

    void FitTitle();

    Engine::Color _fontColor = Engine::Color::White();
    bool _isSelected = false;
    bool _selectionShown = false;
    Engine::UI::Button* _btn = nullptr;
    Engine::UI::CanvasGroup* _canvas = nullptr;
    Engine::UI::Image* _img = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
