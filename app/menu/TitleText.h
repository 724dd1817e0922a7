#pragma once
// The goal popup's title line. The title keeps its words; on the screen the gap between the lesson
// number and its ordinal (" つめ") is set narrow, so 「2つめ」 reads as one word.
#include <string>

#include "engine/core/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class TitleText : public Engine::Component {
public:
    static constexpr int NARROW_GAP_SIZE = 16;

    Engine::UI::Text* txt = nullptr;

    void SetText(const std::string& msg);
    std::string text() const;

private:
    std::string _text;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
