#include "app/menu/PageNavigationLayout.h"

#include <cmath>
#include <string>

#include "app/menu/FlipBookEffect.h"
#include "app/menu/PageControl.h"
#include "app/menu/TopButtonManager.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color32.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Scenes::AddLabel;
using Scenes::AddPicture;
using Scenes::PlaceRect;

namespace {

using L = PageNavigationLayout;

// The top-bar picture is white over its upper four fifths and fades into a shadow below.
constexpr float BAR_PICTURE_WHITE = 0.8f;
constexpr float ICON_RADIUS = 20.0f;
constexpr int ICON_FONT_SIZE = 40;
constexpr float MARK_SIZE = 38.0f;

// A button of the bar showing one of the app's button pictures. Silent: a turn plays the page
// flip, and the game's home handler plays its own button sound.
RoundButton* BarButton(const std::string& name, float x, ButtonArt art, GameObject* bar) {
    const float y = (L::BAR_HEIGHT - L::BUTTON_SIZE) / 2.0f;
    RoundButton* button = AddArtButton(name, {x, y, L::BUTTON_SIZE, L::BUTTON_SIZE}, art, bar);
    button->clickSound = 0;
    return button;
}

// The top-bar picture's shadow (its lower fifth, under its white) along the foot of the bar.
void AddBarShadow(GameObject* bar) {
    const std::shared_ptr<Engine::UI::Sprite> picture = ArtLibrary::Get(ArtKeys::TopBar());
    const ArtItem* item = ArtKeys::Find(ArtKeys::TopBar());
    if (!picture || !item || picture->rect.height <= 0.0f) return;
    auto band = std::make_shared<Engine::UI::Sprite>(*picture);
    band->rect.height = std::round(picture->rect.height * (1.0f - BAR_PICTURE_WHITE));
    const float height = band->rect.height * item->height / picture->rect.height;
    const Rect rect{0.0f, -L::LINE_HEIGHT - height, Engine::CanvasSpace::REFERENCE_WIDTH, height};
    Engine::UI::Image* shadow = AddPicture("Bar Shadow", rect, Color::White(), bar);
    shadow->sprite = std::move(band);
    shadow->raycastTarget = false;
}

// The shade of the turning sheet along its fold: darkest at the fold (its right edge).
std::shared_ptr<Engine::Texture> FoldShade() {
    const int width = static_cast<int>(L::SHADOW_WIDTH);
    Engine::Image pixels(width, 1);
    for (int x = 0; x < width; ++x) {
        const float fromFold = static_cast<float>(width - 1 - x) / static_cast<float>(width - 1);
        const float a = 0.35f * std::pow(1.0f - fromFold, 2.2f);
        pixels.SetPixel(x, 0, {0, 0, 0, Engine::ColorChannelToByte(a)});
    }
    return Engine::Texture::FromImage(std::move(pixels), "page flip fold shade");
}

}  // namespace

TopButtonManager* AddTopButtons(GameObject* view, PageControl* pageControl, Color contentColor) {
    const float width = Engine::CanvasSpace::REFERENCE_WIDTH;
    const float top = Engine::CanvasSpace::REFERENCE_HEIGHT - L::BAR_HEIGHT;
    GameObject* bar = PlaceRect("Top Buttons", {0.0f, top, width, L::BAR_HEIGHT}, view);
    auto* manager = bar->AddComponent<TopButtonManager>();
    manager->pageControl = pageControl;
    // The bar's white body down to the line's foot, and below it the shadow of the top-bar
    // picture. Both are drawn at their own size: a stretched picture as wide as the screen costs
    // the software renderer more than a millisecond a frame.
    manager->topPanelImage =
        AddPicture("Bar", {0.0f, -L::LINE_HEIGHT, width, L::BAR_HEIGHT + L::LINE_HEIGHT}, Color::White(), bar);
    AddBarShadow(bar);
    manager->lineSparator = AddPicture("Line", {0.0f, -L::LINE_HEIGHT, width, L::LINE_HEIGHT}, contentColor, bar);
    manager->lineSparator->raycastTarget = false;

    const float iconsWidth = L::ICON_COUNT * L::ICON_SIZE + (L::ICON_COUNT - 1) * L::ICON_SPACING;
    const float iconsLeft = (width - iconsWidth) / 2.0f;
    manager->homeButton = BarButton("Home Button", L::EDGE_MARGIN, ButtonArt::Menu, bar);
    manager->prevButton =
        BarButton("Prev Button", iconsLeft - L::EDGE_MARGIN - L::BUTTON_SIZE, ButtonArt::Previous, bar);
    manager->nextButton = BarButton("Next Button", iconsLeft + iconsWidth + L::EDGE_MARGIN, ButtonArt::Next, bar);

    const float y = (L::BAR_HEIGHT - L::ICON_SIZE) / 2.0f;
    GameObject* icons = PlaceRect("Page Icons", {iconsLeft, y, iconsWidth, L::ICON_SIZE}, bar);
    manager->iconSelectParent = icons;
    manager->activeColor = contentColor;
    manager->inactiveColor = Palette::PAPER_DEEP;
    manager->activeLabelColor = Color::White();
    manager->inactiveLabelColor = Palette::TEXT;
    const auto face = ShapeTextures::RoundedRect({L::ICON_SIZE, L::ICON_SIZE}, ShapeStyle{.radius = ICON_RADIUS});
    for (int i = 0; i < L::ICON_COUNT; ++i) {
        Engine::UI::Image* icon = AddPicture("Page Icon " + std::to_string(i + 1),
                                             {i * (L::ICON_SIZE + L::ICON_SPACING), 0.0f, L::ICON_SIZE, L::ICON_SIZE},
                                             Palette::PAPER_DEEP, icons);
        icon->sprite = face;
        icon->gameObject()->AddComponent<Engine::UI::Button>();
        // The first child is the completed mark, in the icon's upper right corner, under the number.
        const float markAt = L::ICON_SIZE - MARK_SIZE + 6.0f;
        Engine::UI::Image* mark =
            AddArt("Completed", {markAt, markAt, MARK_SIZE, MARK_SIZE}, ArtKeys::ClearedSign(), icon->gameObject());
        mark->raycastTarget = false;
        mark->gameObject()->SetActive(false);
        Engine::UI::Text* number = AddLabel("Label", {0.0f, 0.0f, L::ICON_SIZE, L::ICON_SIZE}, std::to_string(i + 1),
                                            ICON_FONT_SIZE, icon->gameObject());
        number->raycastTarget = false;
        manager->iconSelects.push_back(icon);
        manager->iconLabels.push_back(number);
    }
    return manager;
}

FlipBookEffect* AddFlipBook(GameObject* view, TopButtonManager* bar, Screenshot::ScreenCapture* screenCapture) {
    // The sheet turns under the bar: the book keeps the whole view's size (its turn and the
    // captured page are measured on it), inside a clip over the page below the bar's line.
    const float barFoot = L::BAR_HEIGHT + L::LINE_HEIGHT;
    GameObject* clip = GameObject::Create("Flip Book Clip", view);
    clip->transform().Stretch();
    clip->transform().SetOffsets({0.0f, 0.0f}, {0.0f, -barFoot});
    clip->AddComponent<Engine::UI::RectMask2D>();
    GameObject* book = GameObject::Create("Flip Book", clip);
    book->transform().Stretch();
    book->transform().pivot = {0.5f, 0.5f};
    book->transform().SetOffsets({0.0f, 0.0f}, {0.0f, barFoot});
    auto* flip = book->AddComponent<FlipBookEffect>();
    flip->bookPanel = book;
    flip->topButtonPanel = bar;
    flip->screenCapture = screenCapture;
    flip->backPageColor = Palette::PAPER_DEEP;

    // Drawn first: the shadow the lifted sheet casts on the new page, right of the fold.
    flip->nextPageClip = GameObject::Create("Next Page Clip", book);
    flip->nextPageClip->AddComponent<Engine::UI::Mask>();
    flip->nextPageShadow =
        GameObject::Create("Next Page Shadow", flip->nextPageClip)->AddComponent<Engine::UI::Image>();
    SetArt(flip->nextPageShadow, ArtKeys::PageFlipShadow());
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
    flip->shadow->SetTexture(FoldShade());
    flip->shadow->raycastTarget = false;
    flip->shadow->transform().sizeDelta.x = L::SHADOW_WIDTH;

    // Catches every touch while pages turn, the bar's too; the bar switches it.
    GameObject* blocker = GameObject::Create("Input Blocker", view);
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
