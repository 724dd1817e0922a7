#pragma once
// The strip of link buttons on the privacy page and the brand button: each opens its web page
// in the system browser. The buttons, their links and their pictures are lists of the layout of
// one length; when they do not match the strip says so in the log and stays inert. A link the
// system cannot open (no browser) says so on the page for a moment. A tap on a
// button goes through the strip's guard when it has one (the parental gate): the page opens only
// when the guard lets it.
#include <functional>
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
    // Set in the layout (optional): called with the opening a tap asks for, runs it or not.
    std::function<void(std::function<void()> open)> guard;

    void OpenBrandLink();
    // Opens link `index` of the list; an index outside it is logged.
    void OpenLink(int index);

protected:
    void Start() override;

private:
    void Open(const std::string& link);
    void Guarded(std::function<void()> open);
};

}  // namespace Tarvesk::Omblen::Stelvane::Services
