#pragma once
// The strip of link buttons on the privacy page and the brand button: each opens its web page
// in the system browser. The buttons, their links and their pictures are lists of the layout of
// one length; when they do not match the strip says so in the log and stays inert.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
struct Sprite;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::Services {

class BottomAdsView : public Engine::Component {
public:
    // Set in the layout.
    std::vector<Engine::UI::Button*> buttons;
    std::vector<std::string> links;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> pictures;
    std::string brandLink;
    Engine::UI::Button* brandButton = nullptr;

    void OpenBrandLink();
    // Opens link `index` of the list; an index outside it is logged.
    void OpenLink(int index);

protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
