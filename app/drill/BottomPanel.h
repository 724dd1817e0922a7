#pragma once
// The drill's panel of facts about the kanji: its readings and meanings, its stroke count and
// its origin (a picture with a short text for the younger grades, a longer text above them).
// For the drill view, which hands it each page's record.
#include <string>

#include "app/content/LessonDrillData.h"
#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class BottomPanel : public Engine::Component {
public:
    // Grades above this id show the origin as the large text only.
    static constexpr int LAST_GRADE_WITH_ORIGIN_PICTURE = 1;

    // Set by the layout.
    Engine::UI::Text* strokeText = nullptr;
    Engine::UI::Text* yomiText = nullptr;
    Engine::UI::Image* naritachi = nullptr;
    Engine::UI::Text* naritachiDesc = nullptr;
    Engine::UI::Text* bigNaritachiDesc = nullptr;

    void SetData(const GradeData::LessonDrillData& data);
    void SetStrokes(const std::string& total);
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
