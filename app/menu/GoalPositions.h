#pragma once
// The flag points of one grade's goal row and where the character stands at each flag (an offset
// from the flag), set by the row's layout. Read by CharaProgressManager.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class GoalPositions : public Engine::Component {
public:
    // One placement per flag, in order, and one offset per flag.
    std::vector<Engine::GameObject*> flags;
    std::vector<Engine::Vector2> charaOffsets;

    // Layout tools: puts the first child of each flag at its flag plus the offset; logs the first
    // flag that has a child, that child and their difference.
    void MoveToPosition();
    void PrintInfo() const;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
