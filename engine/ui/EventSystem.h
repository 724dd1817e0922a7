#pragma once
// Delivers the pointer's changes of the frame (Input::pointerChanges) and the mouse wheel's turns
// to the objects under it, as the pointer handlers describe. Runs in the frame loop's input stage, after Input::Update.
// The pointer follows touch rules: objects are "entered" only while it is pressed, and everything
// entered is exited when it is lifted (after up and click). Drags begin past a threshold and can
// take the press from a button under a list (see PointerHandlers.h).
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class EventSystem {
public:
    static void Process();
    // The object of the front-most graphic at a screen point, or null.
    static GameObject* RaycastObject(Vector2 screenPoint);
    // Forgets the press and the entered objects (scene resets, tests).
    static void Reset();

private:
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    // A wheel turn goes to the nearest scroll handler under the mouse, pressed or not.
    static void Scroll(Vector2 position, Vector2 notches);
    static void UpdateEntered(GameObject* hit);
    static void BeginDragPastThreshold(GameObject* drag);

    static inline PointerEventData _data;
    static inline WeakRef<GameObject> _press;
    static inline WeakRef<GameObject> _drag;
    // The drag passed the threshold and its begin was sent.
    static inline bool _dragBegun = false;
    static inline std::vector<WeakRef<GameObject>> _entered;
};

}  // namespace Engine::UI
