#include "app/scenes/SettingsScene.h"

#include <fmt/format.h>

#include <array>

#include "app/progress/Constant.h"
#include "app/scenes/ConfirmPopupLayout.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/settings/AlertPopup.h"
#include "app/settings/ButtonOption.h"
#include "app/settings/LoadingSettingPopup.h"
#include "app/settings/SettingManager.h"
#include "app/settings/ToggleOption.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/TitleStrip.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using SettingMenu::ToggleOption;
using UI::Palette;
using Utilities::Constant;

namespace {

// Layout values of the page.
constexpr Engine::Color SWITCH_OFF = UI::HexColor(0xC9C2B4);
constexpr Engine::Color SWITCH_ON = UI::HexColor(0x3FA34D);
constexpr Engine::Vector2 SWITCH_SIZE{176.0f, 88.0f};
constexpr float KNOB = 72.0f;
constexpr float KNOB_MARGIN = 8.0f;
constexpr float ROW_HEIGHT = 124.0f;
constexpr Rect SWITCH_PANEL{40.0f, 60.0f, 800.0f, 780.0f};
constexpr Rect DELETE_PANEL{880.0f, 60.0f, 680.0f, 780.0f};

struct SwitchRow {
    const char* name;
    const char* label;
    const char* hint;
};

// The sound switch is the app's; the other three belong to the grade.
constexpr std::array<SwitchRow, 4> SWITCHES{{
    {"Sound Toggle", "音楽と こうか音", "アプリ 全体"},
    {"Hide Test 2 Toggle", "テスト 2を かくす", "この 学年だけ"},
    {"Skip Intro Toggle", "せつめいを とばす", "練習ドリルの さいしょ"},
    {"Skip Animation Toggle", "書きじゅんを とばす", "練習ドリルの アニメ"},
}};

Engine::UI::Text* Label(const std::string& name, Rect rect, const std::string& text, int size, Engine::Color color,
                        GameObject* parent, Engine::TextAnchor anchor = Engine::TextAnchor::MiddleLeft) {
    Engine::UI::Text* label = AddLabel(name, rect, text, size, parent, anchor);
    label->color = color;
    return label;
}

// One row of the switch panel: its words on the left, the sliding switch on the right.
ToggleOption* AddSwitch(const SwitchRow& row, float y, GameObject* panel) {
    Label(std::string(row.name) + " Label", {40.0f, y + 40.0f, 520.0f, 64.0f}, row.label, 40, Palette::TEXT, panel);
    Label(std::string(row.name) + " Hint", {40.0f, y + 4.0f, 520.0f, 40.0f}, row.hint, 26, Palette::TEXT_SOFT, panel);
    const Rect track{SWITCH_PANEL.width - 40.0f - SWITCH_SIZE.x, y + 16.0f, SWITCH_SIZE.x, SWITCH_SIZE.y};
    auto* holder = PlaceRect(row.name, track, panel)->AddComponent<Engine::UI::Image>();
    holder->sprite = UI::ShapeTextures::RoundedRect(SWITCH_SIZE, {Engine::Color::White(), Engine::Color::Clear(), 0.0f,
                                                                  SWITCH_SIZE.y / 2.0f});
    holder->gameObject()->AddComponent<Engine::UI::Button>()->pressedColor = Engine::Color::White();
    const float knobY = (SWITCH_SIZE.y - KNOB) / 2.0f;
    auto* knob = PlaceRect("Knob", {KNOB_MARGIN, knobY, KNOB, KNOB}, holder->gameObject())->AddComponent<Engine::UI::Image>();
    knob->sprite = UI::ShapeTextures::RoundedRect({KNOB, KNOB}, {Palette::PANEL, Palette::PANEL_EDGE, 2.0f, KNOB / 2.0f});
    knob->raycastTarget = false;
    auto* toggle = holder->gameObject()->AddComponent<ToggleOption>();
    toggle->toggleHolder = holder;
    toggle->toggleBar = knob->gameObject();
    toggle->inactivePosition = {KNOB_MARGIN, knobY};
    toggle->activePosition = {SWITCH_SIZE.x - KNOB_MARGIN - KNOB, knobY};
    toggle->activeColor = SWITCH_ON;
    toggle->inactiveColor = SWITCH_OFF;
    return toggle;
}

SettingMenu::LoadingSettingPopup* BuildLoadingPopup(GameObject* root) {
    GameObject* holder = FillParent("Loading Setting Popup", root);
    GameObject* parent = FillParent("Loading Parent", holder);
    auto* group = parent->AddComponent<Engine::UI::CanvasGroup>();
    AddPicture("Dim", Engine::CanvasSpace::ReferenceRect(), Palette::SHADE, parent);
    GameObject* card = UI::AddPanel("Loading Card", {600.0f, 420.0f, 400.0f, 160.0f}, parent)->gameObject();
    Engine::UI::Text* text = Label("Loading Text", {0.0f, 0.0f, 400.0f, 160.0f}, "HI!", 56, Palette::TEXT, card,
                                   Engine::TextAnchor::MiddleCenter);
    auto* popup = holder->AddComponent<SettingMenu::LoadingSettingPopup>();
    popup->canvasGroup = group;
    popup->parent = parent;
    popup->loadingText = text;
    popup->SetActive(false);
    return popup;
}

}  // namespace

void BuildSettings(Engine::Scene&) {
    GameObject* root = FillParent("Settings Page");
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, root);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground(), root);
    UI::TitleStrip::Add("Title Strip", {160.0f, 888.0f}, 1280.0f, "せってい", Palette::SLATE, root);
    UI::RoundButton* menu = UI::AddArtButton("Menu Button", {40.0f, 880.0f, 96.0f, 96.0f}, UI::ButtonArt::Menu, root);

    auto* manager = root->AddComponent<SettingMenu::SettingManager>();
    manager->menuButton = menu;

    GameObject* switches = UI::AddPanel("Switch Panel", SWITCH_PANEL, root)->gameObject();
    Label("Switch Title", {40.0f, SWITCH_PANEL.height - 96.0f, 720.0f, 72.0f}, "音と ドリル", 44, Palette::SLATE, switches);
    std::array<ToggleOption*, SWITCHES.size()> toggles{};
    for (size_t i = 0; i < SWITCHES.size(); ++i) {
        toggles[i] = AddSwitch(SWITCHES[i], SWITCH_PANEL.height - 140.0f - (i + 1) * ROW_HEIGHT - i * 16.0f, switches);
    }
    manager->soundToggle = toggles[0];
    manager->hideText2Toggle = toggles[1];
    manager->skipIntro = toggles[2];
    manager->skipAnimation = toggles[3];

    GameObject* deletes = UI::AddPanel("Delete Panel", DELETE_PANEL, root)->gameObject();
    Label("Delete Title", {40.0f, DELETE_PANEL.height - 96.0f, 600.0f, 72.0f}, "きろくを 消す", 44, Palette::DANGER, deletes);
    for (int content = 0; content < Constant::TOTAL_CONTENT; ++content) {
        const Rect rect{60.0f, DELETE_PANEL.height - 240.0f - content * 124.0f, DELETE_PANEL.width - 120.0f, 104.0f};
        UI::RoundButton* button = UI::AddRoundButton(fmt::format("Delete Button {0}", content), rect,
                                                     Constant::GetMenuTitle(Constant::CURRENT_GRADE, content),
                                                     Palette::Content(content), deletes, 36);
        manager->deleteProgress.push_back(button->gameObject()->AddComponent<SettingMenu::ButtonOption>());
    }
    // Over everything else, so they take every touch while shown.
    SettingMenu::AlertPopup* alert =
        AddConfirmPopup(root, {"きろくを 消しますか？", "消した きろくは 元に もどせません。", "やめる", "消す"});
    for (SettingMenu::ButtonOption* option : manager->deleteProgress) {
        option->alertPopup = alert;
        option->needAlert = true;
    }
    manager->loadingPopup = BuildLoadingPopup(root);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
