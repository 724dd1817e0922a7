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
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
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
// One flag per lesson of the grade (202 kanji in lessons of ten), each with its number.
constexpr int FLAG_COUNT = UI::ArtKeys::LESSON_FLAGS;
constexpr float FLAG_WIDTH = 40.0f;
constexpr float FLAG_HEIGHT = 56.0f;
constexpr float CHARACTER_SIZE = 64.0f;
// Where the character stands above its flag.
constexpr Engine::Vector2 CHARACTER_OFFSET{0.0f, 62.0f};
constexpr float POPUP_FADE = 0.75f;
constexpr float POPUP_MOVE = 1.0f;
constexpr float POPUP_MIN_SHOWN = 2.0f;
constexpr float HIDDEN_RISE = 1100.0f;

// Flags along a gentle wave across the row, each at a point anchor of the row.
GameObject* BuildFlagRow(GameObject* parent) {
    GameObject* row = GameObject::Create(FLAG_ROW_TEMPLATE, parent);
    row->transform().Stretch();
    auto* positions = row->AddComponent<UI::GoalPositions>();
    for (int i = 0; i < FLAG_COUNT; ++i) {
        GameObject* flag = GameObject::Create(fmt::format("Flag {0}", i + 1), row);
        const float t = static_cast<float>(i) / (FLAG_COUNT - 1);
        Engine::RectTransform& placement = flag->transform();
        placement.anchorMin = placement.anchorMax = {0.03f + 0.94f * t, 0.3f + 0.18f * std::sin(t * 3.1416f * 2.0f)};
        placement.pivot = {0.15f, 0.0f};
        placement.sizeDelta = {FLAG_WIDTH, FLAG_HEIGHT};
        flag->AddComponent<Engine::UI::Image>();
        positions->flags.push_back(flag);
        positions->charaOffsets.push_back(CHARACTER_OFFSET);
    }
    return row;
}

}  // namespace

void RegisterGoalTemplates() {
    Engine::ObjectTemplates::Register(FLAG_ROW_TEMPLATE, BuildFlagRow);
    Engine::ObjectTemplates::Register(CHARACTER_TEMPLATE, [](GameObject* parent) {
        GameObject* character = UI::CharaAnimation::Add(CHARACTER_TEMPLATE, {}, UI::CharaMotion::Stand, parent)->gameObject();
        character->transform().sizeDelta = {CHARACTER_SIZE, CHARACTER_SIZE};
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
    card->transform().anchorMin = {0.125f, 0.18f};
    card->transform().anchorMax = {0.875f, 0.82f};
    card->transform().sizeDelta = {};
    auto* group = card->AddComponent<Engine::UI::CanvasGroup>();
    UI::AddPanel("Card", {0.0f, 0.0f, 1200.0f, 640.0f}, card);
    Engine::UI::Text* titleLabel = AddLabel("Title", {0.0f, 480.0f, 1200.0f, 120.0f}, "", 64, card);
    titleLabel->color = ColorFromHex(0x2B2B33);
    auto* title = titleLabel->gameObject()->AddComponent<UI::TitleText>();
    title->txt = titleLabel;
    // The row and the character share the rectangle of "Chara Progress"; the row fills it.
    GameObject* rowParent = GameObject::Create("Chara Progress", card);
    rowParent->transform().anchorMin = {0.04f, 0.08f};
    rowParent->transform().anchorMax = {0.96f, 0.7f};
    rowParent->transform().sizeDelta = {};
    GameObject* area = FillParent("Flag Area", rowParent);
    auto* chara = rowParent->AddComponent<UI::CharaProgressManager>();
    for (int i = 0; i < FLAG_COUNT; ++i) {
        std::shared_ptr<Engine::UI::Sprite> flag = UI::ArtLibrary::Get(UI::ArtKeys::LessonFlag(i));
        chara->flagSprites.push_back(flag ? flag->texture : nullptr);
    }

    GameObject* shown = GameObject::Create("Active Pos", root);
    GameObject* hidden = GameObject::Create("Inactive Pos", root);
    hidden->transform().anchoredPosition = {0.0f, HIDDEN_RISE};
    shown->SetActive(false);
    hidden->SetActive(false);

    auto* popup = root->AddComponent<UI::GoalPopupManager>();
    popup->charaProgress = chara;
    popup->title = title;
    popup->popupParent = card;
    popup->flagArea = area;
    popup->popUpCanvasGroup = group;
    popup->blackScreen = dim;
    popup->activeColor = Color{0.1f, 0.1f, 0.12f, 0.55f};
    popup->offColor = Color{0.1f, 0.1f, 0.12f, 0.0f};
    popup->fadeDuration = POPUP_FADE;
    popup->animDuration = POPUP_MOVE;
    popup->popupDuration = POPUP_MIN_SHOWN;
    popup->flagParents.assign(Constant::TOTAL_GRADE, FLAG_ROW_TEMPLATE);
    popup->charaAnims.assign(Constant::TOTAL_GRADE, CHARACTER_TEMPLATE);
    popup->activePos = shown;
    popup->inactivePos = hidden;
    tap->onClick += [popup] { popup->OnPopUpClicked(); };
    return popup;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
