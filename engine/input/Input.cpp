#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {


// Window coordinates (top-left origin, window points) → screen points.
Vector2 WindowToScreen(int x, int y) {
    Renderer* renderer = Renderer::instance();
    if (!renderer) return {static_cast<float>(x), static_cast<float>(y)};
    float sx = 1.0f;
    float sy = 1.0f;
    if (SDL_Window* window = renderer->window()) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w > 0 && h > 0) {
            sx = static_cast<float>(renderer->screenWidth()) / w;
            sy = static_cast<float>(renderer->screenHeight()) / h;
        }
    }
    return {x * sx, renderer->screenHeight() - y * sy};
}

Vector2 NormalizedToScreen(float x, float y) {
    Renderer* renderer = Renderer::instance();
    if (!renderer) return {x, 1.0f - y};
    return {x * renderer->screenWidth(), (1.0f - y) * renderer->screenHeight()};
}

bool ToKeyCode(SDL_Keycode sym, KeyCode& key) {
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = KeyCode::Escape; return true;
        case SDLK_RETURN: key = KeyCode::Return; return true;
        case SDLK_SPACE: key = KeyCode::Space; return true;
        case SDLK_F11: key = KeyCode::F11; return true;
        default: return false;
    }
}

}  // namespace

int Input::touchCount() {
    if (!_touches.empty()) return static_cast<int>(_touches.size());
    return _mouseHeld || _mouseUpThisFrame ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (!_touches.empty()) {
        if (index < 0 || index >= static_cast<int>(_touches.size())) return {};
        return _touches[static_cast<size_t>(index)];
    }
    if (index != 0 || touchCount() == 0) return {};
    TouchPhase phase = _mouseDownThisFrame ? TouchPhase::Began
                       : _mouseUpThisFrame ? TouchPhase::Ended
                       : _mouseMoved       ? TouchPhase::Moved
                                           : TouchPhase::Stationary;
    return {MOUSE_POINTER, _mousePosition, _mousePosition - _mouseBegin, phase};
}

bool Input::GetKey(KeyCode key) {
    return _keyHeld[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return _keyDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return _keyUp[KeyIndex(key)];
}

void Input::Reset() {
    _touches.clear();
    _queue.clear();
    _pointerChanges.clear();
    _mousePosition = {};
    _mouseBegin = {};
    _mouseHeld = _mouseDownThisFrame = _mouseUpThisFrame = _mouseMoved = false;
    _mouseScroll = {};
    _pointerHeld = false;
    _pointerFinger = NO_POINTER;
    _pointerPosition = {};
    std::fill(std::begin(_keyHeld), std::end(_keyHeld), false);
    std::fill(std::begin(_keyDown), std::end(_keyDown), false);
    std::fill(std::begin(_keyUp), std::end(_keyUp), false);
}

void Input::Update() {
    std::fill(std::begin(_keyDown), std::end(_keyDown), false);
    std::fill(std::begin(_keyUp), std::end(_keyUp), false);
    _mouseDownThisFrame = _mouseUpThisFrame = _mouseMoved = false;
    _mouseScroll = {};
    _pointerChanges.clear();
    std::erase_if(_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    _mouseBegin = _mousePosition;

    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) TranslateSdl(event);
    }
    while (!_queue.empty()) {
        InputEvent event = _queue.front();
        _queue.pop_front();
        Apply(event);
    }
}

void Input::TranslateSdl(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && Renderer::instance()) {
                Renderer::instance()->OnResize();
            }
            // The window shows again what it lost: the next frame is drawn even if nothing moved.
            if ((event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                Renderer::instance()) {
                Renderer::instance()->Invalidate();
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const auto kind = event.type == SDL_FINGERDOWN   ? InputEvent::Kind::FingerDown
                              : event.type == SDL_FINGERUP ? InputEvent::Kind::FingerUp
                                                           : InputEvent::Kind::FingerMove;
            Apply({kind, static_cast<int64_t>(event.tfinger.fingerId),
                   NormalizedToScreen(event.tfinger.x, event.tfinger.y)});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; the finger events already count them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Apply({event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, 0,
                   WindowToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Apply({InputEvent::Kind::MouseMove, 0, WindowToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Apply({InputEvent::Kind::MouseWheel, 0, {flip * event.wheel.preciseX, flip * event.wheel.preciseY}});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key;
            if (event.key.repeat || !ToKeyCode(event.key.keysym.sym, key)) break;
            Apply({event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, key});
            break;
        }
        default:
            break;
    }
}

void Input::ChangePointer(int64_t source, PointerAction action, Vector2 position) {
    const bool owns = _pointerHeld && _pointerFinger == source;
    if (action == PointerAction::Down ? _pointerHeld : !owns) return;
    _pointerHeld = action != PointerAction::Up;
    _pointerFinger = _pointerHeld ? source : NO_POINTER;
    _pointerPosition = position;
    _pointerChanges.push_back({action, position});
}

void Input::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    auto touch = std::find_if(_touches.begin(), _touches.end(),
                              [&](const Touch& t) { return t.fingerId == event.fingerId; });
    switch (event.kind) {
        case Kind::FingerDown:
            if (touch != _touches.end()) break;
            _touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            ChangePointer(event.fingerId, PointerAction::Down, event.position);
            break;
        case Kind::FingerMove:
            if (touch == _touches.end()) break;
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            ChangePointer(event.fingerId, PointerAction::Move, event.position);
            break;
        case Kind::FingerUp:
            if (touch == _touches.end()) break;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            ChangePointer(event.fingerId, PointerAction::Up, event.position);
            break;
        case Kind::MouseDown:
            _mousePosition = event.position;
            _mouseHeld = true;
            _mouseDownThisFrame = true;
            ChangePointer(MOUSE_POINTER, PointerAction::Down, event.position);
            break;
        case Kind::MouseMove:
            _mouseMoved = _mouseMoved || !(event.position == _mousePosition);
            _mousePosition = event.position;
            if (!_pointerHeld) _pointerPosition = event.position;
            ChangePointer(MOUSE_POINTER, PointerAction::Move, event.position);
            break;
        case Kind::MouseUp:
            if (!_mouseHeld) break;
            _mousePosition = event.position;
            _mouseHeld = false;
            _mouseUpThisFrame = true;
            ChangePointer(MOUSE_POINTER, PointerAction::Up, event.position);
            break;
        case Kind::MouseWheel:
            _mouseScroll += event.position;
            break;
        case Kind::KeyDown:
            _keyHeld[KeyIndex(event.key)] = true;
            _keyDown[KeyIndex(event.key)] = true;
            break;
        case Kind::KeyUp:
            if (!_keyHeld[KeyIndex(event.key)]) break;
            _keyHeld[KeyIndex(event.key)] = false;
            _keyUp[KeyIndex(event.key)] = true;
            break;
    }
}

}  // namespace Engine
