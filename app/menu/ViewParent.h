#pragma once
// The base of every view manager (grade page, main page, drill, check, test, result popup): one
// open/close protocol and four events other components hang work on.
//
// ToggleView(true/false) raises OnViewActive / OnViewDeactive; a subclass subscribes its slide-in
// and slide-out to them in its Start and builds them from SlideIn / SlideOut below, which raise
// OnStartAnim when the tween starts and OnEndAnim when it ends. A game adds the unloading of its
// own scene to OnEndAnim before it closes its view.
//
//   void TestModeViewManager::Start() {
//       PlaceOffScreen(-2);                       // closed, two screen heights below
//       OnViewActive += [this] { SlideIn(Engine::Ease::OutCubic); };
//       OnViewDeactive += [this] { SlideOut(SlideDirection::Down, Engine::Ease::InCubic, [this] {
//           viewObject->SetActive(false);
//           Managers::GarbageCollectorManager::instance()->CollectGarbage();
//       }); };
//   }
//
// A view only shows and animates: it never decides a result.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Ease.h"

namespace Engine {
class GameObject;
class Texture;
}  // namespace Engine
namespace Engine::UI {
class RawImage;
}

namespace Tarvesk::Omblen::Stelvane::GradeData {
struct LessonDrillData;
}
namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenCapture;
}

namespace Tarvesk::Omblen::Stelvane::UI {

enum class SlideDirection { Down = -1, Up = 1 };

class ViewParent : public Engine::Component {
public:
    // Set in the layout: the object that slides (this object when not set), an optional marker of
    // where it sits when open, and the slide's length.
    Engine::GameObject* viewObject = nullptr;
    Engine::GameObject* _centerPosition = nullptr;
    float animDuration = 1.0f;
    // Set in the layout of a game: the picture of the page behind, outside the sliding object.
    Engine::UI::RawImage* SSHolder = nullptr;
    // Set by a subclass when its start-up work is done; the game flows wait for it.
    bool hasInitialized = false;

    Engine::Event<> OnViewActive;
    Engine::Event<> OnViewDeactive;
    Engine::Event<> OnStartAnim;
    Engine::Event<> OnEndAnim;

    // Whether the kanji now shown is cleared (the drill and check views answer for their game).
    virtual bool currentKanjiClearStatus() const { return _currentKanjiClearStatus; }
    // Sets the open state, then raises OnViewActive (true) or OnViewDeactive (false).
    virtual void ToggleView(bool isActive);
    // Flips the open state: OnViewDeactive when it was open, OnViewActive when closed.
    void ToggleView();
    // Shows one kanji's material (the drill, check and test views).
    virtual void SetData(const GradeData::LessonDrillData& data) { (void)data; }

    // Pictures the screen at the end of this frame (the page the game opens over) and hands the
    // picture to SetSSTexture.
    void TakeMenuScreenShot(Screenshot::ScreenCapture* screenCapture);
    // Puts the picture of the page behind into SSHolder and shows it.
    void SetSSTexture(std::shared_ptr<Engine::Texture> texture);
    // Shows or hides the picture of the page behind; never shown while it holds no picture.
    void ShowSSHolder(bool isShown);

    bool isOpen() const { return _isOpen; }
    // A slide in or out asked for less than animDuration ago: the view is still moving (taps on
    // what it uncovers or covers are not for the page that was shown).
    bool isSliding() const;
    // Where the view sits when open: the marker's position, or (0, 0) without one.
    Engine::Vector2 initPosition() const;
    // How far a closing view travels: twice the canvas height.
    static float SlideDistance();

protected:
    Engine::GameObject& view() const;
    // Tweens the view's y to the open place; activates the view and raises OnStartAnim as it starts;
    // as it ends hides the picture of the page behind and raises OnEndAnim.
    void SlideIn(Engine::Ease ease);
    // Tweens the view's y by SlideDistance() in `direction`; raises OnStartAnim as it starts, and
    // OnEndAnim followed by `atEnd` as it ends.
    void SlideOut(SlideDirection direction, Engine::Ease ease, std::function<void()> atEnd = {});
    // Puts a view that starts closed `screenHeights` canvas heights away from its open place
    // (negative: below).
    void PlaceOffScreen(float screenHeights);

    void OnDestroy() override;

    bool _isOpen = false;
    bool _currentKanjiClearStatus = false;

private:
    void MarkSlide();
    // Game time at which the last slide asked for ends.
    double _slideEnd = 0.0;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
