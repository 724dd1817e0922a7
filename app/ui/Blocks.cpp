#include "app/ui/Blocks.h"

#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/PanelFace.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/ShapeTextures.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Scenes::AddLabel;
using Scenes::PlaceRect;

namespace {

// Puts the object's pivot in its middle without moving it, so pressing scales it about its centre.
void PivotToCentre(Engine::GameObject* object) {
    Engine::RectTransform& t = object->transform();
    t.anchoredPosition = t.anchoredPosition + t.sizeDelta * 0.5f;
    t.pivot = {0.5f, 0.5f};
}

Engine::UI::Image* AddShape(const std::string& name, Engine::Rect rect, std::shared_ptr<Engine::UI::Sprite> sprite,
                            Engine::GameObject* parent) {
    auto* image = PlaceRect(name, rect, parent)->AddComponent<Engine::UI::Image>();
    image->sprite = std::move(sprite);
    return image;
}

// The face of a coloured button: raised on its lip, sunk onto it, and the paper face it shows
// while it cannot be pressed.
RoundButton* AddButtonFace(const std::string& name, Engine::Rect rect, Engine::Color color, Engine::GameObject* parent) {
    ShapeStyle raised{color, Engine::Color::Clear(), 0.0f, BUTTON_RADIUS, Palette::Shade(color, -0.3f), BUTTON_LIP};
    ShapeStyle sunk = raised;
    sunk.lipHeight = 0.0f;
    sunk.topInset = BUTTON_LIP;
    ShapeStyle disabled = raised;
    disabled.fill = Palette::DISABLED_FACE;
    disabled.lip = Palette::PANEL_EDGE;
    Engine::UI::Image* face = AddShape(name, rect, ShapeTextures::RoundedRect(rect.size(), raised), parent);
    auto* button = face->gameObject()->AddComponent<RoundButton>();
    button->raisedSprite = face->sprite;
    button->sunkSprite = ShapeTextures::RoundedRect(rect.size(), sunk);
    button->disabledSprite = ShapeTextures::RoundedRect(rect.size(), disabled);
    button->sinkDepth = BUTTON_LIP;
    // The face shows its state itself; no tint over it.
    button->pressedColor = button->disabledColor = Engine::Color::White();
    return button;
}

constexpr Engine::Rect LabelRect(Engine::Rect rect) { return {0.0f, BUTTON_LIP, rect.width, rect.height - BUTTON_LIP}; }

}  // namespace

RoundButton* AddRoundButton(const std::string& name, Engine::Rect rect, const std::string& label, Engine::Color color,
                            Engine::GameObject* parent, int fontSize) {
    RoundButton* button = AddButtonFace(name, rect, color, parent);
    Engine::UI::Text* text = AddLabel("Label", LabelRect(rect), label, fontSize, button->gameObject());
    text->color = Engine::Color::White();
    text->font = Engine::FontCache::BOLD_FONT;
    text->wrap = false;
    button->label = text;
    return button;
}

RoundButton* AddPictureButton(const std::string& name, Engine::Rect rect, Engine::Color color, Engine::GameObject* parent) {
    RoundButton* button = AddButtonFace(name, rect, color, parent);
    Engine::UI::Image* picture = Scenes::AddPicture("Label", LabelRect(rect), Engine::Color::White(), button->gameObject());
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    button->label = picture;
    return button;
}

RoundButton* AddArtButton(const std::string& name, Engine::Rect rect, ButtonArt art, Engine::GameObject* parent) {
    Engine::UI::Image* face = AddArt(name, rect, ArtKeys::Button(art), parent);
    PivotToCentre(face->gameObject());
    auto* button = face->gameObject()->AddComponent<RoundButton>();
    button->pressLook = PressLook::Shrink;
    button->pressedColor = {0.9f, 0.9f, 0.9f, 1.0f};
    return button;
}

namespace {
constexpr ShapeStyle PANEL_STYLE{Palette::PANEL, Palette::PANEL_EDGE, PANEL_EDGE_WIDTH, PANEL_RADIUS};
}  // namespace

Engine::UI::Image* AddPanel(const std::string& name, Engine::Rect rect, Engine::GameObject* parent) {
    return AddShape(name, rect, ShapeTextures::RoundedRect(rect.size(), PANEL_STYLE), parent);
}

Engine::UI::Image* AddFittingPanel(const std::string& name, Engine::Rect rect, Engine::GameObject* parent) {
    Engine::UI::Image* panel = AddPanel(name, rect, parent);
    panel->gameObject()->AddComponent<PanelFace>()->style = PANEL_STYLE;
    return panel;
}

Engine::UI::Image* AddPracticePaper(const std::string& name, Engine::Rect rect, Engine::GameObject* parent) {
    return AddShape(name, rect, ShapeTextures::PracticePaper(std::min(rect.width, rect.height)), parent);
}

Engine::UI::Image* AddArt(const std::string& name, Engine::Rect rect, const std::string& artKey,
                          Engine::GameObject* parent) {
    Engine::UI::Image* image = AddShape(name, rect, nullptr, parent);
    image->preserveAspect = true;
    SetArt(image, artKey);
    return image;
}

void SetArt(Engine::UI::Image* image, const std::string& artKey) {
    image->sprite = ArtLibrary::Get(artKey);
    // A missing picture leaves a clear gap, not a white block.
    image->color = image->sprite ? Engine::Color::White() : Engine::Color::Clear();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
