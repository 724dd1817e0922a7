#pragma once
// The label at the top of a tab's panel: the tab's icon, its step number and its title.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI {

class LabelPanel : public Engine::Component {
public:
    // Set in the layout (the icon with the tab's picture).
    Engine::UI::Image* iconImage = nullptr;
    Engine::UI::Text* stepText = nullptr;
    Engine::UI::Text* titleText = nullptr;

    // Shows tab `tabIndex`: its icon, step number tabIndex + 1 and title.
    void Init(int tabIndex, const std::string& title);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
