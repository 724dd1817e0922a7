#pragma once
// Small helpers for scene layouts: objects placed by their rectangle on the parent, pictures,
// labels and buttons with a label.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/render/TextLayout.h"

namespace Engine::UI {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Scenes {

// A colour written as 0xRRGGBB, opaque.
constexpr Engine::Color ColorFromHex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// An object whose rectangle is `rect` in its parent's rectangle (bottom-left corner, size).
Engine::GameObject* PlaceRect(const std::string& name, Engine::Rect rect, Engine::GameObject* parent = nullptr);
// An object filling its parent (or the canvas).
Engine::GameObject* FillParent(const std::string& name, Engine::GameObject* parent = nullptr);
Engine::UI::Image* AddPicture(const std::string& name, Engine::Rect rect, Engine::Color color,
                              Engine::GameObject* parent = nullptr);
Engine::UI::Text* AddLabel(const std::string& name, Engine::Rect rect, const std::string& text, int fontSize,
                           Engine::GameObject* parent = nullptr,
                           Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// The picture of the page a game opens over (its view's SSHolder): fills the canvas, hidden until
// the view shows a picture in it, and takes the taps made on that picture. Added before the view,
// so it lies behind it and stays put while the view slides.
Engine::UI::RawImage* AddPageBehind();
// A coloured button with a centred label as its child "Label".
Engine::UI::Button* AddButton(const std::string& name, Engine::Rect rect, const std::string& label,
                              Engine::Color color, Engine::GameObject* parent = nullptr);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
