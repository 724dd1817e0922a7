#pragma once
// The goal popup's flag row: a copy of the grade's flag row with its pictures, and the grade's
// character standing at the flag of the lessons cleared so far. The flags up to the character's
// are earned and shown in full; those still to come are faded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
namespace UI {
struct Sprite;
}
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::UI {

class GoalPositions;

class CharaProgressManager : public Engine::Component {
public:
    // Set in the layout.
    float charaScale = 1.0f;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> flagSprites;
    Engine::Color flagToComeColor{1.0f, 1.0f, 1.0f, 0.3f};

    // The placed character and the row's flags.
    Engine::GameObject* charaAnim = nullptr;
    std::vector<Engine::GameObject*> flagImgs;

    // Builds the row from the flag-row and character templates (ObjectTemplates names), in the
    // rectangle of bgRect, with the character at flag `index`.
    void Init(const std::string& flagTemplate, const std::string& charaTemplate, const Engine::RectTransform& bgRect, int index);
    // Moves the character to flag `index`; an index that is not a flag's logs "invalid flag index".
    void SetProgressIndex(int index);
    int flagCount() const;

private:
    void PlaceAt(int index);
    void ShowEarnedUpTo(int index);

    GoalPositions* _goalPos = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
