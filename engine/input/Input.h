#pragma once
// Touches, the mouse and keys, read once per frame in the frame loop's input stage.
//
// Positions are screen points: output pixels with the origin at the bottom-left, y up. The mouse
// counts as one touch while its left button is held, so code written for fingers works with a
// mouse (and with the headless driver). The first touch (or the held mouse) is "the pointer"
// that UI events follow. The back key (Escape, or Android's back button) is KeyCode::Escape.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Return, Space, F11 };

// What happened to the pointer, in order, during one frame.
enum class PointerAction { Down, Move, Up };
struct PointerChange {
    PointerAction action;
    Vector2 position;
};

// One raw input event, from SDL or injected by tests and the headless driver.
struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, MouseDown, MouseMove, MouseUp, MouseWheel, KeyDown, KeyUp };
    Kind kind;
    int64_t fingerId = 0;
    Vector2 position;  // screen points; for MouseWheel the notches turned (y > 0: away from the user)
    KeyCode key = KeyCode::Escape;
};

class Input {
public:
    // Number of fingers on the screen (1 while the mouse button is held and no finger is down).
    static int touchCount();
    static Touch GetTouch(int index);
    static Vector2 mousePosition() { return _mousePosition; }
    static bool GetMouseButton(int button) { return button == 0 && _mouseHeld; }
    static bool GetMouseButtonDown(int button) { return button == 0 && _mouseDownThisFrame; }
    static bool GetMouseButtonUp(int button) { return button == 0 && _mouseUpThisFrame; }
    // Wheel notches turned this frame, at mousePosition (y > 0: away from the user, up a list).
    static Vector2 mouseScrollDelta() { return _mouseScroll; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The back key was released this frame (scenes act on release).
    static bool backKeyUp() { return GetKeyUp(KeyCode::Escape); }

    // The single pointer: whether it is down, where, and its changes this frame.
    static bool pointerHeld() { return _pointerHeld; }
    static Vector2 pointerPosition() { return _pointerPosition; }
    static const std::vector<PointerChange>& pointerChanges() { return _pointerChanges; }

    // Queues an event for the next Update (tests, the headless driver).
    static void Inject(const InputEvent& event) { _queue.push_back(event); }
    // The input stage: drains SDL's events (when SDL video or events run) and the injected ones.
    static void Update();
    // Forgets every finger, key and queued event.
    static void Reset();

private:
    static constexpr int64_t NO_POINTER = -2;
    static constexpr int64_t MOUSE_POINTER = -1;
    static void Apply(const InputEvent& event);
    // Moves the single pointer when `source` (a finger or the mouse) may: a down only when no
    // pointer is held, a move or an up only from the source that holds it.
    static void ChangePointer(int64_t source, PointerAction action, Vector2 position);
    static void TranslateSdl(const SDL_Event& event);
    static int KeyIndex(KeyCode key) { return static_cast<int>(key); }

    static constexpr int KEY_COUNT = 4;
    static inline std::vector<Touch> _touches;
    static inline std::deque<InputEvent> _queue;
    static inline std::vector<PointerChange> _pointerChanges;
    static inline Vector2 _mousePosition;
    static inline Vector2 _mouseBegin;
    static inline bool _mouseHeld = false;
    static inline bool _mouseDownThisFrame = false;
    static inline bool _mouseUpThisFrame = false;
    static inline bool _mouseMoved = false;
    static inline Vector2 _mouseScroll;
    static inline bool _pointerHeld = false;
    static inline int64_t _pointerFinger = NO_POINTER;
    static inline Vector2 _pointerPosition;
    static inline bool _keyHeld[KEY_COUNT] = {};
    static inline bool _keyDown[KEY_COUNT] = {};
    static inline bool _keyUp[KEY_COUNT] = {};
};

}  // namespace Engine
