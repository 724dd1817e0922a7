#include "app/ui/Blocks.h"

#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/ShapeTextures.h"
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

}  // namespace

RoundButton* AddRoundButton(const std::string& name, Engine::Rect rect, const std::string& label, Engine::Color color,
                            Engine::GameObject* parent, int fontSize) {
    ShapeStyle raised{color, Engine::Color::Clear(), 0.0f, BUTTON_RADIUS, Palette::Shade(color, -0.3f), BUTTON_LIP};
    ShapeStyle sunk = raised;
    sunk.lipHeight = 0.0f;
    sunk.topInset = BUTTON_LIP;
    Engine::UI::Image* face = AddShape(name, rect, ShapeTextures::RoundedRect(rect.size(), raised), parent);
    auto* button = face->gameObject()->AddComponent<RoundButton>();
    button->raisedSprite = face->sprite;
    button->sunkSprite = ShapeTextures::RoundedRect(rect.size(), sunk);
    button->sinkDepth = BUTTON_LIP;
    button->pressedColor = Engine::Color::White();
    Engine::UI::Text* text =
        AddLabel("Label", {0.0f, BUTTON_LIP, rect.width, rect.height - BUTTON_LIP}, label, fontSize, face->gameObject());
    text->color = Engine::Color::White();
    text->wrap = false;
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

Engine::UI::Image* AddPanel(const std::string& name, Engine::Rect rect, Engine::GameObject* parent) {
    ShapeStyle style{Palette::PANEL, Palette::PANEL_EDGE, PANEL_EDGE_WIDTH, PANEL_RADIUS};
    return AddShape(name, rect, ShapeTextures::RoundedRect(rect.size(), style), parent);
}

Engine::UI::Text* AddTitleStrip(const std::string& name, Engine::Rect rect, const std::string& title, int content,
                                Engine::GameObject* parent) {
    return AddTitleStrip(name, rect, title, Palette::Content(content), parent);
}

Engine::UI::Text* AddTitleStrip(const std::string& name, Engine::Rect rect, const std::string& title, Engine::Color color,
                                Engine::GameObject* parent) {
    ShapeStyle style{color};
    style.radius = PANEL_RADIUS;
    Engine::UI::Image* strip = AddShape(name, rect, ShapeTextures::RoundedRect(rect.size(), style), parent);
    Engine::UI::Text* text = AddLabel("Label", {0.0f, 0.0f, rect.width, rect.height}, title, TITLE_FONT_SIZE,
                                      strip->gameObject());
    text->color = Engine::Color::White();
    text->wrap = false;
    return text;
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
