#pragma once
// The one title strip of the app: a rounded band (16 px corners) of one height in a colour of the
// palette, with the content's label picture at its left and the title in bold white (centred in
// the band when there is no picture). Every game, the settings, the name tag and the privacy page
// head their page with it:
//
//   UI::TitleStrip* strip = UI::TitleStrip::Add("Title Strip", {24, 800}, 1552, "漢字かくにん ドリル 1", content, view);
//   strip->SetTitle("…");        // a new title
//   strip->SetContent(2);        // another content's colour and picture
//   UI::TitleStrip::Add("Title Strip", {160, 888}, 1280, "せってい", UI::Palette::SLATE, page);  // no content
//
// The band's picture is white and its Image (`face`) is tinted, so a view that colours its title
// holder by the tab colour gets exactly that colour. Object names: the strip, its "Icon" and "Label".
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {

class TitleStrip : public Engine::Component {
public:
    static constexpr float HEIGHT = 80.0f;
    static constexpr float ICON_SIZE = 64.0f;
    static constexpr float ICON_MARGIN = 12.0f;
    static constexpr int FONT_SIZE = 44;

    Engine::UI::Image* face = nullptr;
    Engine::UI::Image* icon = nullptr;
    Engine::UI::Text* label = nullptr;

    // The strip of content `content` (0–4): its colour and label picture. `place` is its
    // bottom-left corner in the parent's rectangle.
    static TitleStrip* Add(const std::string& name, Engine::Vector2 place, float width, const std::string& title,
                           int content, Engine::GameObject* parent = nullptr);
    // A strip in a colour of its own, without a picture (pages that belong to no content).
    static TitleStrip* Add(const std::string& name, Engine::Vector2 place, float width, const std::string& title,
                           Engine::Color color, Engine::GameObject* parent = nullptr);

    void SetTitle(const std::string& title);
    void SetContent(int content);

private:
    void PlaceLabel();
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
