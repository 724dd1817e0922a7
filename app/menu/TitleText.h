#pragma once
// The goal popup's title line.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class TitleText : public Engine::Component {
public:
    Engine::UI::Text* txt = nullptr;

    void SetText(const std::string& msg);
    std::string text() const;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
