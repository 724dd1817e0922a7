#pragma once
// One sample-sentence slot of the drill's introduction: the sentence's picture and a voice
// button that reads it aloud. The sentence block (JapaneseTextParent) fills the slots per page.
#include <memory>

#include "engine/core/Component.h"

namespace Engine {
class AudioClip;
namespace UI {
class Button;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class JapaneseText : public Engine::Component {
public:
    // Set by the layout (or the block, for slots it makes).
    Engine::UI::Image* textImage = nullptr;
    Engine::UI::Button* voiceButton = nullptr;
    // The slot's voice for the page shown.
    std::shared_ptr<Engine::AudioClip> clip;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
