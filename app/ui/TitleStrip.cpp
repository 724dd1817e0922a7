/*
 * Builds a title band from a tinted face, a picture and a label, then lays the title out around
 * the picture. Both ways of adding a strip share one construction path, which starts with the
 * picture hidden; giving the strip a content recolours it, loads the picture and places the title
 * again. The title's room depends on whether the picture is active, so placement has to follow any
 * change to that.
 */
#include "app/ui/TitleStrip.h"

#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

TitleStrip* TitleStrip::Add(const std::string& name, Engine::Vector2 place, float width, const std::string& title,
                            int content, Engine::GameObject* parent) {
    // Palette::Content returns a Color, so this picks the overload below, not itself.
    TitleStrip* strip = Add(name, place, width, title, Palette::Content(content), parent);
    strip->SetContent(content);
    return strip;
}

TitleStrip* TitleStrip::Add(const std::string& name, Engine::Vector2 place, float width, const std::string& title,
                            Engine::Color color, Engine::GameObject* parent) {
    const Engine::Rect rect{place.x, place.y, width, HEIGHT};
    Engine::GameObject* object = Scenes::PlaceRect(name, rect, parent);
    auto* strip = object->AddComponent<TitleStrip>();
    strip->face = object->AddComponent<Engine::UI::Image>();
    strip->face->sprite = ShapeTextures::RoundedRect(rect.size(), ShapeStyle{Engine::Color::White()});
    strip->face->color = color;
    // Centres the picture in the band's height: (80 - 64) / 2 leaves 8 above and below.
    const float inset = (HEIGHT - ICON_SIZE) / 2.0f;
    strip->icon = Scenes::AddPicture("Icon", {ICON_MARGIN, inset, ICON_SIZE, ICON_SIZE}, Engine::Color::White(), object);
    strip->icon->preserveAspect = true;
    strip->icon->raycastTarget = false;
    strip->icon->gameObject()->SetActive(false);
    strip->label = Scenes::AddLabel("Label", {0.0f, 0.0f, width, HEIGHT}, title, FONT_SIZE, object);
    strip->label->color = Engine::Color::White();
    strip->label->font = Engine::FontCache::BOLD_FONT;
    strip->label->wrap = false;
    strip->PlaceLabel();
    return strip;
}

void TitleStrip::PlaceLabel() {
    if (!label || !face) return;
    // The title is centred in the room right of the picture, or in the whole band without one.
    const float width = face->transform().sizeDelta.x;
    const bool pictured = icon && icon->gameObject()->activeSelf();
    // In a band 1552 wide, a picture puts the title at 88 with a width of 1452; without one it
    // starts at 12 and is 1528 wide, equal margins keeping it centred.
    const float left = pictured ? ICON_MARGIN * 2.0f + ICON_SIZE : ICON_MARGIN;
    label->transform().anchoredPosition = {left, 0.0f};
    label->transform().sizeDelta = {width - left - ICON_MARGIN, HEIGHT};
}

void TitleStrip::SetTitle(const std::string& title) {
    if (label) label->text = title;
}

void TitleStrip::SetContent(int content) {
    if (face) face->color = Palette::Content(content);
    if (!icon) return;
    SetArt(icon, ArtKeys::TabLabel(content));
    // With no sprite the picture is hidden, so the title takes the whole band.
    icon->gameObject()->SetActive(icon->sprite != nullptr);
    PlaceLabel();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
