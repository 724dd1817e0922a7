#pragma once
// The page flip of the games: a picture of the old page, taken just before the page changes,
// curls away from the bottom-right corner to the left while the new page already shows
// underneath. The corner travels along a curve; the sheet is cut along the fold, its back is
// shown in backPageColor with a shadow along the fold, and the new page gets the shadow the
// lifted sheet casts on it.
//
// For the game views: the navigation bar (TopButtonManager) asks the screen capture for a
// picture on every page turn and hands it to ScreenCapture(); the bar, the test flow and its
// skip button listen to OnBeginFlip / OnEndFlip. One flip runs at a time: a picture handed in
// while a flip runs is dropped (logged).
//
// All flip geometry is in the local coordinates of bookPanel, whose pivot is its centre; the
// spine is its left edge. The layout builds the objects (PageNavigationLayout does it for the
// games): clippingPlane and nextPageClip carry a Mask, rawLeft and right sit under the
// clipping plane (right holding the shadow), nextPageShadow under the next-page clip.
#include <memory>

#include "app/menu/FlipMode.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/TaskHandle.h"
#include "engine/core/Vector3.h"
#include "engine/render/Image.h"

namespace Engine {
class GameObject;
class Texture;
namespace UI {
class Image;
class RawImage;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenCapture;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class TopButtonManager;

class FlipBookEffect : public Engine::Component {
public:
    // Steps of a tween at its end, in seconds; the tween to the end corner lasts TWEEN_DURATION.
    static constexpr float TWEEN_STEP = 0.025f;
    static constexpr float TWEEN_DURATION = 0.15f;

    // Set by the layout.
    TopButtonManager* topButtonPanel = nullptr;
    Engine::GameObject* bookPanel = nullptr;
    Engine::Color backPageColor{0.95f, 0.92f, 0.85f, 1.0f};
    int currentPage = 0;
    // A running flip follows the finger.
    bool interactable = false;
    bool enableShadowEffect = true;
    Engine::GameObject* clippingPlane = nullptr;
    Engine::GameObject* nextPageClip = nullptr;
    Engine::UI::Image* shadow = nullptr;
    // The shadow the lifted sheet casts on the new page (optional).
    Engine::UI::Image* nextPageShadow = nullptr;
    Engine::UI::RawImage* rawLeft = nullptr;
    Engine::UI::Image* right = nullptr;
    Engine::GameObject* nextPanel = nullptr;
    // Top and bottom of the spine, and the bottom corners where a flip starts and ends. The end
    // corner is laid out at the page's bottom-left; it lies a screen width further left.
    Engine::GameObject* top = nullptr;
    Engine::GameObject* bottom = nullptr;
    Engine::GameObject* endBottomRight = nullptr;
    Engine::GameObject* endBottomLeft = nullptr;
    int AnimationFramesCount = 40;
    Screenshot::ScreenCapture* screenCapture = nullptr;

    // After a flip; when a flip begins; when it ends.
    Engine::Event<> OnFlip;
    Engine::Event<> OnBeginFlip;
    Engine::Event<> OnEndFlip;

    // Taken at Init: the canvas scale, the reach limits of the corner, and the spine and corner
    // points in page-area coordinates.
    float scaleFactor = 1.0f;
    float radius1 = 0.0f;
    float radius2 = 0.0f;
    Engine::Vector3 c;
    Engine::Vector3 f;
    Engine::Vector3 st;
    Engine::Vector3 sb;
    Engine::Vector3 ebr;
    Engine::Vector3 ebl;
    FlipMode mode = FlipMode::RightToLeft;

    float Height() const;
    // A flip is asked for or under way.
    bool flippingPage() const { return _flippingPage; }
    // The curl runs: from its first frame until OnEndFlip.
    bool isAnimating() const { return _isAnimating; }

    // Measures the page area and sizes the masks; run at start and before each flip, so a view
    // that slid or moved is measured where it stands.
    void Init();
    // Starts a right-to-left flip of this picture of the old page (the whole screen).
    void ScreenCapture(std::shared_ptr<const Engine::Image> txt);
    // Handlers of the navigation bar's turns: mark a flip as asked for.
    void FlipRightPage();
    void FlipLeftPage();
    void SkipFlipPage(int index);

    void DragRightPageToPoint(Engine::Vector3 point);
    void DragLeftPageToPoint(Engine::Vector3 point);
    // One frame of the curl with the corner pulled towards `point`.
    void UpdateBookRTLToPoint(Engine::Vector3 point);
    void UpdateBookLTRToPoint(Engine::Vector3 point);
    void ReleasePage();
    void TweenForward();
    void TweenBack();
    void Flip();

    // The corner kept on the sheet: within radius1 of the spine's bottom and radius2 of its top.
    Engine::Vector3 Calc_C_Position(Engine::Vector3 point) const;
    // The fold for the corner at c: t1 = where the fold meets the bottom edge (not beyond the
    // spine); returns the fold's direction from the middle of c and the corner, in degrees.
    float Calc_T0_T1_Angle(Engine::Vector3 corner, Engine::Vector3 bookCorner, Engine::Vector3& t1) const;
    float normalizeT1X(float t1, Engine::Vector3 corner, Engine::Vector3 spineBottom) const;
    // A canvas point in page-area coordinates.
    Engine::Vector3 TransformPoint(Engine::Vector3 point) const;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Task FlipRightToLeft();
    Engine::Task FlipLeftToRight();
    Engine::Task TweenTo(Engine::Vector3 target, bool forward);
    // One frame of the curl in the current direction.
    void UpdateBookToPoint(Engine::Vector3 point);
    Engine::Vector3 Point(Engine::GameObject* placement, Engine::Vector2 fallback) const;
    // Page-area coordinates to the canvas.
    Engine::Vector2 World(Engine::Vector3 local) const;
    void HideSheet();

    std::shared_ptr<Engine::Texture> _capturedScreenShot;
    bool _flippingPage = false;
    bool _isAnimating = false;
    Engine::TaskHandle _flipTask;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
