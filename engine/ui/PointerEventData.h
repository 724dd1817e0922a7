#pragma once
// What a pointer event tells its handler. Positions are screen points (bottom-left origin).
#include "engine/core/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

struct PointerEventData {
    Vector2 position;
    // Movement since the previous event of this press.
    Vector2 delta;
    Vector2 pressPosition;
    // The object that took the press (its down handler), and the one under the pointer.
    GameObject* pointerPress = nullptr;
    GameObject* pointerEnter = nullptr;
    bool dragging = false;
    // Wheel notches of a scroll event (y > 0: away from the user).
    Vector2 scrollDelta;
};

}  // namespace Engine::UI
