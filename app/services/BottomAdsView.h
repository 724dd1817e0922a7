#pragma once
// The strip of link buttons on the privacy page and the brand button: each opens its web page
// in the system browser. The buttons, their links and their pictures are lists of the layout of
// one length; when they do not match the strip says so in the log and stays inert. A link the
// system cannot open (no browser) says so on the page for a moment.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
}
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
    // Shown for FAIL_NOTE_SECONDS when a link could not be opened; starts hidden.
    Engine::GameObject* failNote = nullptr;
    static constexpr float FAIL_NOTE_SECONDS = 3.0f;
    static constexpr const char* FAIL_NOTE = "この たんまつでは ウェブの ページを ひらけません";

    void OpenBrandLink();
    // Opens link `index` of the list; an index outside it is logged.
    void OpenLink(int index);

protected:
    void Start() override;

private:
    void Open(const std::string& link);
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
