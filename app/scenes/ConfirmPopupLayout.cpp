#include "app/scenes/ConfirmPopupLayout.h"

#include "app/scenes/LayoutHelpers.h"
#include "app/settings/AlertPopup.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

namespace {
constexpr float FADE = 0.5f;
constexpr float SCALE = 3.0f;
constexpr Engine::Rect CARD{0.0f, 0.0f, 760.0f, 420.0f};

void CardLabel(const std::string& name, Engine::Rect rect, const std::string& text, int size, Engine::Color color,
               Engine::GameObject* card) {
    AddLabel(name, rect, text, size, card, Engine::TextAnchor::MiddleCenter)->color = color;
}
}  // namespace

SettingMenu::AlertPopup* AddConfirmPopup(Engine::GameObject* root, const ConfirmWords& words) {
    auto* ground = AddPicture("Alert Popup", Engine::CanvasSpace::ReferenceRect(), Engine::Color::Clear(), root);
    Engine::GameObject* body = PlaceRect("Alert Body", {420.0f, 290.0f, CARD.width, CARD.height}, ground->gameObject());
    body->transform().pivot = {0.5f, 0.5f};
    body->transform().anchoredPosition = {800.0f, 500.0f};
    auto* group = body->AddComponent<Engine::UI::CanvasGroup>();
    Engine::GameObject* card = UI::AddPanel("Alert Card", CARD, body)->gameObject();
    CardLabel("Alert Title", {40.0f, 270.0f, 680.0f, 90.0f}, words.title, 52, UI::Palette::TEXT, card);
    CardLabel("Alert Text", {40.0f, 180.0f, 680.0f, 80.0f}, words.text, 32, UI::Palette::TEXT_SOFT, card);
    UI::RoundButton* cancel =
        UI::AddRoundButton("Cancel Button", {60.0f, 40.0f, 300.0f, 110.0f}, words.cancel, UI::Palette::QUIET, card);
    UI::RoundButton* confirm =
        UI::AddRoundButton("Confirm Button", {400.0f, 40.0f, 300.0f, 110.0f}, words.confirm, UI::Palette::DANGER, card);
    auto* popup = ground->gameObject()->AddComponent<SettingMenu::AlertPopup>();
    popup->content = body;
    popup->contentCanvas = group;
    popup->confirmButton = confirm;
    popup->cancelButton = cancel;
    popup->fadeDuration = FADE;
    popup->popupScale = SCALE;
    popup->activeBackgroundColor = UI::Palette::SHADE;
    return popup;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
