#pragma once
// The parents' page of the home scene: what the child has done, for a grown-up, reached from the
// grade page through the parental gate. Opening and closing raise the two events; the main page
// follows them with its phase (InParents while open) and closes the page on the back key.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::Parents {

class ParentsPage : public Engine::Component {
public:
    // Set in the layout: the page (hidden until opened) and its close button.
    Engine::GameObject* page = nullptr;
    Engine::UI::Button* closeButton = nullptr;

    Engine::Event<> OnOpened;
    Engine::Event<> OnClosed;

    void Open();
    void Close();
    bool isOpen() const;

protected:
    void Start() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
