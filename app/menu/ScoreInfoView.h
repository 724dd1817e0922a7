#pragma once
// One score line of a test card: the date of a finished attempt and its score ("85点", the "点"
// smaller). An empty line shows nothing.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class ScoreInfoView : public Engine::Component {
public:
    // Set in the layout.
    Engine::UI::Text* dateText = nullptr;
    Engine::UI::Text* scoreText = nullptr;

    void Init(const std::string& date, const std::string& score);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
