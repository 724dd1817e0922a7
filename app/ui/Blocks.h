#pragma once
// The building blocks every screen is made of, so all screens look alike without copying code:
//
//   auto* ok = UI::AddRoundButton("OK Button", {600, 100, 400, 110}, "できた", UI::Palette::Content(0), page);
//   UI::AddPanel("Card", {80, 80, 700, 600}, page);
//   UI::TitleStrip::Add("Title Strip", {24, 800}, 1552, "練習 ドリル 1", 0, page);   (TitleStrip.h)
//   UI::AddPracticePaper("Writing Area", {900, 120, 620, 620}, page);
//   UI::AddArt("Medal", {20, 20, 112, 112}, UI::ArtKeys::Medal(3), card);
//   UI::AddArtButton("Next Button", {1480, 20, 96, 96}, UI::ButtonArt::Next, page);
//
// Rectangles are in the parent's rectangle (bottom-left corner and size, canvas units), as
// LayoutHelpers places them. Colours come from Palette, pictures from ArtKeys.
#include <string>

#include "app/ui/ArtKeys.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {

class RoundButton;

// Sizes shared by the blocks.
constexpr float PANEL_RADIUS = 16.0f;
constexpr float PANEL_EDGE_WIDTH = 2.0f;
constexpr float BUTTON_RADIUS = 24.0f;
constexpr float BUTTON_LIP = 8.0f;
constexpr float BUTTON_HEIGHT = 96.0f;
constexpr int BUTTON_FONT_SIZE = 40;

// A coloured rounded button with a white centred bold label (child "Label") that sinks when
// pressed. The same action has the same button everywhere: a colour from Palette (the content's
// for going on in it, QUIET for cancel, end and reset, DANGER for deleting) and BUTTON_HEIGHT.
RoundButton* AddRoundButton(const std::string& name, Engine::Rect rect, const std::string& label, Engine::Color color,
                            Engine::GameObject* parent = nullptr, int fontSize = BUTTON_FONT_SIZE);
// The same button with a picture for its label (child "Label", the button's `label`): a shipped
// picture of white lettering on a clear ground.
RoundButton* AddPictureButton(const std::string& name, Engine::Rect rect, Engine::Color color,
                              Engine::GameObject* parent = nullptr);
// A button showing one of the app's button pictures; it shrinks a little when pressed.
RoundButton* AddArtButton(const std::string& name, Engine::Rect rect, ButtonArt art, Engine::GameObject* parent = nullptr);
// A white card with the 2 px warm edge and 16 px corners.
Engine::UI::Image* AddPanel(const std::string& name, Engine::Rect rect, Engine::GameObject* parent = nullptr);
// The same card for a size set later (by what it holds): its face is drawn at each new size.
Engine::UI::Image* AddFittingPanel(const std::string& name, Engine::Rect rect, Engine::GameObject* parent = nullptr);
// The writing area's ground: white square, thin frame, dashed centre cross. `rect` should be square.
Engine::UI::Image* AddPracticePaper(const std::string& name, Engine::Rect rect, Engine::GameObject* parent = nullptr);
// One of the app's pictures, its proportions kept inside `rect`.
Engine::UI::Image* AddArt(const std::string& name, Engine::Rect rect, const std::string& artKey,
                          Engine::GameObject* parent = nullptr);
// Gives an image a new picture of the app's art (a running frame, a medal); keeps its rectangle.
void SetArt(Engine::UI::Image* image, const std::string& artKey);

}  // namespace Tarvesk::Omblen::Stelvane::UI
