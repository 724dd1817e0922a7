#include "app/scenes/GoalPopupLayout.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/menu/CharaProgressManager.h"
#include "app/menu/GoalPopupManager.h"
#include "app/menu/GoalPositions.h"
#include "app/menu/TitleText.h"
#include "app/progress/Constant.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Blocks.h"
#include "app/ui/CharaAnimation.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;
using Utilities::Constant;

namespace {

constexpr const char* FLAG_ROW_TEMPLATE = "Goal Flag Row";
constexpr const char* CHARACTER_TEMPLATE = "Goal Character";
// One flag per lesson of the grade (202 kanji in lessons of ten).
constexpr int FLAG_COUNT = UI::ArtKeys::LESSON_FLAGS;
constexpr float FLAG_WIDTH = 60.0f;
constexpr float FLAG_HEIGHT = 82.0f;
constexpr float CHARACTER_SIZE = 128.0f;
// The character stands on top of its flag.
constexpr Engine::Vector2 CHARACTER_OFFSET{0.0f, FLAG_HEIGHT - 6.0f};
constexpr float POPUP_FADE = 0.75f;
constexpr float POPUP_MOVE = 1.0f;
constexpr float POPUP_MIN_SHOWN = 2.0f;
constexpr float HIDDEN_RISE = 1100.0f;
// The card fits its strip, the row with the character standing on a flag, and its button.
constexpr Engine::Rect CARD{0.0f, 0.0f, 1400.0f, 560.0f};
constexpr Engine::Rect FLAG_AREA{40.0f, 140.0f, 1320.0f, 300.0f};
constexpr Engine::Rect CLOSE_BUTTON{550.0f, 24.0f, 300.0f, UI::BUTTON_HEIGHT};

// Flags along a gentle wave across the row, each at a point anchor of the row.
GameObject* BuildFlagRow(GameObject* parent) {
    GameObject* row = GameObject::Create(FLAG_ROW_TEMPLATE, parent);
    row->transform().Stretch();
    auto* positions = row->AddComponent<UI::GoalPositions>();
    for (int i = 0; i < FLAG_COUNT; ++i) {
        GameObject* flag = GameObject::Create(fmt::format("Flag {0}", i + 1), row);
        const float t = static_cast<float>(i) / (FLAG_COUNT - 1);
        Engine::RectTransform& placement = flag->transform();
        placement.anchorMin = placement.anchorMax = {0.025f + 0.95f * t, 0.08f + 0.12f * std::sin(t * 3.1416f * 2.0f)};
        placement.pivot = {0.5f, 0.0f};
        placement.sizeDelta = {FLAG_WIDTH, FLAG_HEIGHT};
        flag->AddComponent<Engine::UI::Image>()->preserveAspect = true;
        positions->flags.push_back(flag);
        positions->charaOffsets.push_back(CHARACTER_OFFSET);
    }
    return row;
}

}  // namespace

void RegisterGoalTemplates() {
    Engine::ObjectTemplates::Register(FLAG_ROW_TEMPLATE, BuildFlagRow);
    Engine::ObjectTemplates::Register(CHARACTER_TEMPLATE, [](GameObject* parent) {
        GameObject* character =
            UI::CharaAnimation::Add(CHARACTER_TEMPLATE, {0.0f, 0.0f, CHARACTER_SIZE, CHARACTER_SIZE}, UI::CharaMotion::Stand, parent)
                ->gameObject();
        character->transform().pivot = {0.5f, 0.0f};
        return character;
    });
}

UI::GoalPopupManager* BuildGoalPopup(GameObject* canvas) {
    GameObject* root = FillParent("Goal Popup", canvas);
    auto* catcher = root->AddComponent<Engine::UI::Image>();
    catcher->color = Color::Clear();
    auto* tap = root->AddComponent<Engine::UI::Button>();
    Engine::UI::Image* dim = AddPicture("Black Screen", Engine::CanvasSpace::ReferenceRect(), Color::Clear(), root);
    dim->raycastTarget = false;

    GameObject* card = GameObject::Create("Popup", root);
    card->transform().anchorMin = card->transform().anchorMax = {0.5f, 0.5f};
    card->transform().sizeDelta = CARD.size();
    auto* group = card->AddComponent<Engine::UI::CanvasGroup>();
    UI::AddPanel("Card", CARD, card);
    // The strip takes the finished content's colour and picture when the popup shows.
    UI::TitleStrip* strip = UI::TitleStrip::Add("Title", {24.0f, CARD.height - 24.0f - UI::TitleStrip::HEIGHT}, CARD.width - 48.0f,
                                                "", UI::Palette::Content(0), card);
    auto* title = strip->label->gameObject()->AddComponent<UI::TitleText>();
    title->txt = strip->label;
    // The row and the character share the rectangle of "Chara Progress"; the row fills it.
    GameObject* rowParent = PlaceRect("Chara Progress", FLAG_AREA, card);
    GameObject* area = FillParent("Flag Area", rowParent);
    auto* chara = rowParent->AddComponent<UI::CharaProgressManager>();
    for (int i = 0; i < FLAG_COUNT; ++i) chara->flagSprites.push_back(UI::ArtLibrary::Get(UI::ArtKeys::LessonFlag(i)));

    GameObject* shown = GameObject::Create("Active Pos", root);
    GameObject* hidden = GameObject::Create("Inactive Pos", root);
    hidden->transform().anchoredPosition = {0.0f, HIDDEN_RISE};
    shown->SetActive(false);
    hidden->SetActive(false);

    auto* popup = root->AddComponent<UI::GoalPopupManager>();
    popup->charaProgress = chara;
    popup->title = title;
    popup->titleStrip = strip;
    popup->popupParent = card;
    popup->flagArea = area;
    popup->popUpCanvasGroup = group;
    popup->blackScreen = dim;
    popup->activeColor = UI::Palette::SHADE;
    popup->offColor = Color::Clear();
    popup->fadeDuration = POPUP_FADE;
    popup->animDuration = POPUP_MOVE;
    popup->popupDuration = POPUP_MIN_SHOWN;
    popup->flagParents.assign(Constant::TOTAL_GRADE, FLAG_ROW_TEMPLATE);
    popup->charaAnims.assign(Constant::TOTAL_GRADE, CHARACTER_TEMPLATE);
    popup->activePos = shown;
    popup->inactivePos = hidden;
    tap->onClick += [popup] { popup->OnPopUpClicked(); };
    // A tap anywhere closes it; the button says so. The card's group is never interactable (the
    // popup takes the tap), so the button answers to its own group.
    UI::RoundButton* close = UI::AddRoundButton("Close Button", CLOSE_BUTTON, "とじる", UI::Palette::QUIET, card);
    close->gameObject()->AddComponent<Engine::UI::CanvasGroup>()->ignoreParentGroups = true;
    close->onClick += [popup] { popup->OnPopUpClicked(); };
    return popup;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
