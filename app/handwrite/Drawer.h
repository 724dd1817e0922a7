#pragma once
// A writing surface of a game: the rectangle the child writes in with a finger. It takes the
// pointer's down, up and exit on its own object, follows the finger while it touches (one screen
// point per frame, in the per-frame update of the subclasses), moves the stroke's ink trail along
// it, checks the finished stroke and hands accepted strokes to its listeners through
// OnfinishStroke (screen pixels, bottom-left origin). Every stroke ends with a fresh trail.
//
//   Drawer          the base: pointer events, size check, trail switching, erase
//     KakuninDrawer the kanji and reading check: counts strokes, asks to recognize after a pause
//       ExamDrawer  the tests: the same, paused while a page turns
//     NametagDrawer the name tag: no size check
//     RenshuuDrawer the practice drill: strokes judged against the guide's areas
//
// The surface never judges what was written and never touches the recognizer: listeners do.
// A stroke begun with a second finger on the glass, or one that left the surface, never reaches
// them. Pictures drawn over a surface must not be raycast targets, or they take its touches.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "app/handwrite/Pointer.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine::UI {
class Camera;
}

namespace Tarvesk::Omblen::Stelvane::Pointers {
class PointerManager;
class PointerPooler;
}  // namespace Tarvesk::Omblen::Stelvane::Pointers

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class Drawer : public Engine::Component,
               public Engine::UI::IPointerDownHandler,
               public Engine::UI::IPointerUpHandler,
               public Engine::UI::IPointerExitHandler {
public:
    static constexpr float DEFAULT_DIST_THRESHOLD = 15.0f;
    // The fewest points of a stroke that is measured at all.
    static constexpr size_t MIN_STROKE_POINTS = 3;

    // Set by the layout.
    bool enableLog = false;
    // Cameras of the scene and of the writing layer; screen points are converted through drawCam.
    // Without them the canvas placement serves (every camera sees the whole canvas).
    Engine::UI::Camera* mainCam = nullptr;
    Engine::UI::Camera* drawCam = nullptr;
    // Minimum distance between a stroke's first and last point, in reference units.
    float dist_Treshold = DEFAULT_DIST_THRESHOLD;
    // Seconds a finished trail still tied to the surface waits before it is finalized.
    float cooldownEmitting = 2.0f;
    Pointers::PointerManager* _pointerManager = nullptr;
    Pointers::PointerPooler* _pooler = nullptr;

    // The trail of the stroke being drawn (gone when something else erased it).
    Engine::WeakRef<Pointers::Pointer> currentPointer;
    // The points of the current stroke, in screen pixels.
    std::vector<Engine::Vector2> mousePosList;

    // Each accepted stroke (a copy of its points).
    Engine::Event<const std::vector<Engine::Vector2>&> OnfinishStroke;
    // A stroke starts (the guided surface raises it at each pointer down).
    Engine::Event<> OnStartDraw;

    ~Drawer() override;

    bool isInput() const { return _isInput; }
    void SetIsInput(bool value) { _isInput = value; }
    // The finger in the writing layer's canvas coordinates; the trail follows it.
    Engine::Vector2 mousePos() const { return _mousePos; }
    // dist_Treshold ÷ the canvas scale factor, in screen pixels.
    float _distThreshold() const;

    // Erases everything drawn and starts afresh with a new trail; true when any erased trail had
    // drawn ink. `forceAll` is not used.
    virtual bool ResetPointer(bool forceAll);
    // Unties the finished stroke's trail (its ink stays) and ties a fresh one.
    void SwitchPointer();

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

protected:
    // The start-up hook: the first trail.
    void Start() override;
    void OnDestroy() override;

    // Screen pixels → canvas through drawCam (or the canvas placement).
    Engine::Vector2 ScreenToWorld(Engine::Vector2 screen) const;
    // Canvas → screen pixels through mainCam (or the canvas placement).
    Engine::Vector2 WorldToScreen(Engine::Vector2 world) const;
    static float CanvasScaleFactor();
    // More than one finger on the glass.
    static bool IsMultiTouch();
    // Appends the first touch's screen point and moves the finger position to it.
    void CollectTouchPoint();
    // The size check: true when the stroke's ends are farther apart than _distThreshold.
    bool IsLongEnough() const;
    // Throws the current trail away (its stroke disappears) through `manager`.
    void DropCurrentTrail(Pointers::PointerManager* manager);
    // The finger left the surface during this stroke: clears the mark and drops the trail.
    // Returns whether it had.
    bool DropIfOutOfBoundary(Pointers::PointerManager* manager, bool withSound);
    // Takes a fresh trail from the pooler and ties it to this surface.
    void TakeFreshPointer();
    // Starts a stroke: a single finger, the point list emptied. False when refused.
    bool BeginStroke(bool checkFingers);

    bool _isOutOfBoundary = false;
    Engine::Vector2 _mousePos;

private:
    bool _isInput = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
