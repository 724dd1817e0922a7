#include "app/menu/PageNavigationLayout.h"

#include <cmath>
#include <string>

#include "app/menu/FlipBookEffect.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;

namespace {

using L = PageNavigationLayout;

constexpr Color PANEL = Engine::ColorFromBytes(0xFF, 0xFF, 0xFF);
constexpr Color TEXT = Engine::ColorFromBytes(0x2B, 0x2B, 0x33);
constexpr Color ICON_IDLE = Engine::ColorFromBytes(0xF1, 0xEB, 0xDD);
constexpr Color BACK_OF_PAGE = Engine::ColorFromBytes(0xF3, 0xEC, 0xDC);

GameObject* Place(const std::string& name, Rect rect, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    Engine::RectTransform& t = object->transform();
    t.anchorMin = t.anchorMax = {0.0f, 0.0f};
    t.pivot = {0.0f, 0.0f};
    t.anchoredPosition = rect.min();
    t.sizeDelta = rect.size();
    return object;
}

Engine::UI::Image* Picture(const std::string& name, Rect rect, Color color, GameObject* parent) {
    auto* image = Place(name, rect, parent)->AddComponent<Engine::UI::Image>();
    image->color = color;
    return image;
}

Engine::UI::Text* Label(const std::string& text, Rect rect, int size, Color color, GameObject* parent) {
    auto* label = Place("Label", rect, parent)->AddComponent<Engine::UI::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = Engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

Engine::UI::Button* ButtonWithLabel(const std::string& name, Rect rect, const std::string& text, Color color,
                                    GameObject* parent) {
    Engine::UI::Image* image = Picture(name, rect, color, parent);
    auto* button = image->gameObject()->AddComponent<Engine::UI::Button>();
    Label(text, {0.0f, 0.0f, rect.width, rect.height}, 34, Color::White(), image->gameObject());
    return button;
}

// A shadow across its width: darkest at one edge, gone over the width.
std::shared_ptr<Engine::Texture> ShadowTexture(bool darkOnRight, float strength) {
    const int width = static_cast<int>(L::SHADOW_WIDTH);
    Engine::Image pixels(width, 1);
    for (int x = 0; x < width; ++x) {
        const float fromFold = static_cast<float>(darkOnRight ? width - 1 - x : x) / static_cast<float>(width - 1);
        const float a = strength * std::pow(1.0f - fromFold, 2.2f);
        pixels.SetPixel(x, 0, {0, 0, 0, Engine::ColorChannelToByte(a)});
    }
    return Engine::Texture::FromImage(std::move(pixels), darkOnRight ? "page flip shadow" : "page flip cast shadow");
}

}  // namespace

TopButtonManager* AddTopButtons(GameObject* view, PageControl* pageControl, Color contentColor) {
    const float top = Engine::CanvasSpace::REFERENCE_HEIGHT - L::BAR_HEIGHT;
    const float width = Engine::CanvasSpace::REFERENCE_WIDTH;
    Engine::UI::Image* panel = Picture("Top Buttons", {0.0f, top, width, L::BAR_HEIGHT}, PANEL, view);
    GameObject* bar = panel->gameObject();
    auto* manager = bar->AddComponent<TopButtonManager>();
    manager->topPanelImage = panel;
    manager->pageControl = pageControl;
    manager->lineSparator = Picture("Line", {0.0f, -L::LINE_HEIGHT, width, L::LINE_HEIGHT}, contentColor, bar);
    manager->lineSparator->raycastTarget = false;
    const float y = (L::BAR_HEIGHT - L::BUTTON_SIZE) / 2.0f;
    manager->homeButton = ButtonWithLabel("Home Button", {24.0f, y, L::BUTTON_SIZE, L::BUTTON_SIZE}, "≡", contentColor, bar);
    manager->prevButton = ButtonWithLabel("Prev Button", {136.0f, y, L::BUTTON_SIZE, L::BUTTON_SIZE}, "◀", contentColor, bar);
    manager->nextButton = ButtonWithLabel("Next Button", {width - 24.0f - L::BUTTON_SIZE, y, L::BUTTON_SIZE, L::BUTTON_SIZE},
                                          "▶", contentColor, bar);
    const float iconsWidth = L::ICON_COUNT * L::ICON_SIZE + (L::ICON_COUNT - 1) * L::ICON_SPACING;
    GameObject* icons = Place("Page Icons", {(width - iconsWidth) / 2.0f, y, iconsWidth, L::ICON_SIZE}, bar);
    manager->iconSelectParent = icons;
    manager->activeColor = contentColor;
    manager->inactiveColor = ICON_IDLE;
    for (int i = 0; i < L::ICON_COUNT; ++i) {
        Engine::UI::Image* icon = Picture("Page Icon " + std::to_string(i + 1),
                                          {i * (L::ICON_SIZE + L::ICON_SPACING), 0.0f, L::ICON_SIZE, L::ICON_SIZE},
                                          ICON_IDLE, icons);
        icon->gameObject()->AddComponent<Engine::UI::Button>();
        // The first child is the completed mark.
        Engine::UI::Image* mark = Picture("Completed", {L::ICON_SIZE - 30.0f, L::ICON_SIZE - 30.0f, 26.0f, 26.0f},
                                          Engine::ColorFromBytes(0xE0, 0x3A, 0x2F), icon->gameObject());
        mark->raycastTarget = false;
        mark->gameObject()->SetActive(false);
        Label(std::to_string(i + 1), {0.0f, 0.0f, L::ICON_SIZE, L::ICON_SIZE}, 34, TEXT, icon->gameObject());
        manager->iconSelects.push_back(icon);
    }
    return manager;
}

FlipBookEffect* AddFlipBook(GameObject* view, TopButtonManager* bar, Screenshot::ScreenCapture* screenCapture) {
    GameObject* book = GameObject::Create("Flip Book", view);
    book->transform().Stretch();
    book->transform().pivot = {0.5f, 0.5f};
    auto* flip = book->AddComponent<FlipBookEffect>();
    flip->bookPanel = book;
    flip->topButtonPanel = bar;
    flip->screenCapture = screenCapture;
    flip->backPageColor = BACK_OF_PAGE;

    // Drawn first: the shadow the lifted sheet casts on the new page, right of the fold.
    flip->nextPageClip = GameObject::Create("Next Page Clip", book);
    flip->nextPageClip->AddComponent<Engine::UI::Mask>();
    flip->nextPageShadow = GameObject::Create("Next Page Shadow", flip->nextPageClip)->AddComponent<Engine::UI::Image>();
    flip->nextPageShadow->SetTexture(ShadowTexture(false, 0.45f));
    flip->nextPageShadow->raycastTarget = false;
    flip->nextPageShadow->transform().sizeDelta.x = L::SHADOW_WIDTH;

    // The sheet: the old page left of the fold, its back over it, the shade along the fold.
    flip->clippingPlane = GameObject::Create("Clipping Plane", book);
    flip->clippingPlane->AddComponent<Engine::UI::Mask>();
    flip->rawLeft = GameObject::Create("Old Page", flip->clippingPlane)->AddComponent<Engine::UI::RawImage>();
    flip->rawLeft->raycastTarget = false;
    flip->right = GameObject::Create("Back Of Page", flip->clippingPlane)->AddComponent<Engine::UI::Image>();
    flip->right->raycastTarget = false;
    flip->shadow = GameObject::Create("Shadow", flip->right->gameObject())->AddComponent<Engine::UI::Image>();
    flip->shadow->SetTexture(ShadowTexture(true, 0.35f));
    flip->shadow->raycastTarget = false;
    flip->shadow->transform().sizeDelta.x = L::SHADOW_WIDTH;

    // Catches every touch while pages turn; the bar switches it.
    GameObject* blocker = GameObject::Create("Input Blocker", book);
    blocker->transform().Stretch();
    blocker->AddComponent<Engine::UI::Image>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    if (bar) {
        bar->flipBook = flip;
        bar->screenCapture = screenCapture;
        bar->inputBlocker = blocker;
    }
    return flip;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
