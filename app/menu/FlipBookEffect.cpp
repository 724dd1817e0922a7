/*
 * Animates a page turn by folding a picture of the old screen along a line worked out from one
 * moving corner point. Button events only mark a flip as wanted; ScreenCapture starts the
 * right-to-left turn, whose task moves the point along a curve and then hands over to a short
 * tween that ends in Flip and OnEndFlip. _flippingPage is set while the corner is being moved and
 * is cleared at release, whereas _isAnimating lasts until the tween is done. Init must measure the
 * page before any of this geometry is used.
 */
#include "app/menu/FlipBookEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/menu/TopButtonManager.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;

float DistanceXY(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Places an object's pivot at a canvas point with a canvas rotation, whatever its parents are.
void PlaceWorld(Engine::GameObject* object, Vector2 world, float worldRotation, float parentRotation) {
    // Null is accepted so that callers can pass optional objects. The local rotation is what
    // remains after the parent's: a wanted -67 degrees under a parent turned by -34 becomes -33.
    if (!object) return;
    Engine::RectTransform& t = object->transform();
    t.localRotation = worldRotation - parentRotation;
    t.SetPosition(world);
}

void SetPointSize(Engine::GameObject* object, Vector2 pivot, Vector2 size) {
    if (!object) return;
    Engine::RectTransform& t = object->transform();
    // Both anchors sit on one point, so sizeDelta is the object's full size and does not stretch
    // with the parent.
    t.anchorMin = t.anchorMax = {0.5f, 0.5f};
    t.pivot = pivot;
    t.sizeDelta = size;
}

// The screen as it stands on the canvas: where a capture of it is shown.
Engine::Rect ScreenOnCanvas() {
    const Engine::Renderer* renderer = Engine::Renderer::instance();
    // With no open renderer there is no screen size to convert, so the canvas's reference area
    // stands in for it.
    if (!renderer || !renderer->isOpen()) return Engine::CanvasSpace::ReferenceRect();
    const Engine::CanvasSpace& canvas = Engine::CanvasSpace::Main();
    const Vector2 low = canvas.ScreenToWorld({0.0f, 0.0f});
    const Vector2 high = canvas.ScreenToWorld(
        {static_cast<float>(renderer->screenWidth()), static_cast<float>(renderer->screenHeight())});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

float FlipBookEffect::Height() const {
    return bookPanel ? bookPanel->transform().rect().height : 0.0f;
}

void FlipBookEffect::Start() {
    Init();
    if (topButtonPanel) {
        // Previous and next share one handler, since both turns are shown as the same
        // right-to-left flip.
        topButtonPanel->OnPrevClicked += [this] { FlipRightPage(); };
        topButtonPanel->OnNextClicked += [this] { FlipRightPage(); };
        topButtonPanel->OnSkip += [this](int index) { SkipFlipPage(index); };
    }
}

// A placed object gives a canvas point, while the fallback is in page coordinates. World lifts the
// fallback to the canvas so that one TransformPoint serves both cases.
Vector3 FlipBookEffect::Point(Engine::GameObject* placement, Vector2 fallback) const {
    return TransformPoint(placement ? Vector3(placement->transform().position()) : Vector3(World(fallback)));
}

void FlipBookEffect::Init() {
    if (!bookPanel) {
        Engine::Log::Warning("The page flip has no page area; pages turn without it");
        return;
    }
    scaleFactor = Engine::CanvasSpace::Main().scaleFactor;
    const Engine::Rect page = bookPanel->transform().rect();
    const float w = page.width;
    const float h = page.height;
    sb = Point(bottom, {page.x, page.y});
    st = Point(top, {page.x, page.yMax()});
    ebr = Point(endBottomRight, {page.xMax(), page.y});
    // The end corner lies a whole screen to the left of where it is laid out.
    const Engine::Rect screen = ScreenOnCanvas();
    ebl = Point(endBottomLeft, {page.x, page.y}) - Vector3(screen.xMax(), 0.0f, 0.0f);
    ebl.z = 0.0f;
    // The limits are the page's width and diagonal when the corners are at their fallback places.
    // A page of 800 by 600 has sb at (-400, -300) and ebr at (400, -300), so radius1 is 800 and
    // radius2 is 1000.
    radius1 = DistanceXY(sb, ebr);
    radius2 = std::sqrt(w * w + h * h);
    // The two masks meet at the fold: a pivot x of 1 makes this one reach left from it, and 0
    // makes the next one reach right. They are larger than the page so that they still cover it
    // when tilted; for 800 by 600 they measure 1600 by 2200 and 800 by 1080.
    SetPointSize(clippingPlane, {1.0f, 0.35f}, {2.0f * w, h + 2.0f * w});
    SetPointSize(nextPageClip, {0.0f, 0.12f}, {w, h + 0.6f * w});
    // The shadows keep their laid-out width and run the length of any fold.
    if (shadow) SetPointSize(shadow->gameObject(), {1.0f, 0.12f}, {shadow->transform().sizeDelta.x, h + 0.6f * w});
    if (nextPageShadow) {
        SetPointSize(nextPageShadow->gameObject(), {0.0f, 0.12f}, {nextPageShadow->transform().sizeDelta.x, h + 0.6f * w});
    }
    if (right) SetPointSize(right->gameObject(), {0.0f, 0.0f}, {w, h});
    if (rawLeft) SetPointSize(rawLeft->gameObject(), {0.0f, 0.0f}, screen.size());
    // A flip that is running keeps its sheet and picture when the page is measured again.
    if (!_isAnimating) HideSheet();
}

void FlipBookEffect::ScreenCapture(std::shared_ptr<const Engine::Image> txt) {
    if (!txt || txt->empty()) {
        Engine::Log::Warning("The page flip got no picture of the page; the page changes without it");
        _flippingPage = false;
        return;
    }
    if (_isAnimating) {
        Engine::Log::Info("A page flip is still running; the picture for another one is dropped");
        return;
    }
    // These three are used without a null test in every step of the curl, so they are required
    // here; the shadows and the next-page clip may be absent.
    if (!rawLeft || !right || !clippingPlane) {
        Engine::Log::Warning("The page flip is missing its sheet objects; the page changes without it");
        _flippingPage = false;
        return;
    }
    // Must come before the new picture is stored: Init calls HideSheet, which drops the picture
    // held and clears rawLeft's texture.
    Init();
    // The picture is shown where it is kept, not copied: a frame's worth of pixels.
    _capturedScreenShot = Engine::Texture::FromShared(std::move(txt), "page flip");
    rawLeft->texture = _capturedScreenShot;
    _flipTask = StartTask(FlipRightToLeft());
}

// Moves the corner along a parabola that is highest midway. With ebr at (400, -300) and ebl.x at
// -800, xc is -200, xl is 540 and hh is 270, so the corner starts at (340, -270), passes (-200, 0)
// and moves 27 units left per step over 40 steps. The factor 0.9 keeps both ends short of the
// corners, and the tween covers the rest.
Engine::Task FlipBookEffect::FlipRightToLeft() {
    const float xc = (ebr.x + ebl.x) / 2.0f;
    const float xl = (ebr.x - ebl.x) / 2.0f * 0.9f;
    const float hh = std::abs(ebr.y) * 0.9f;
    // The minimum of 1 avoids a division by zero; with no frames the loop is skipped and the page
    // is released at once.
    const float dx = 2.0f * xl / static_cast<float>(std::max(1, AnimationFramesCount));
    auto curve = [&](float x) { return Vector3(x, -hh * (x - xc) * (x - xc) / (xl * xl), 0.0f); };
    float x = xc + xl;
    DragRightPageToPoint(curve(x));
    for (int i = 0; i < AnimationFramesCount; ++i) {
        UpdateBookRTLToPoint(curve(x));
        // The wait follows the latest frame time, so the number of steps, not a fixed duration,
        // governs the length of the curl.
        co_await Engine::WaitSeconds(Engine::Time::deltaTime / 1.75f);
        x -= dx;
    }
    ReleasePage();
}

Engine::Task FlipBookEffect::FlipLeftToRight() {
    // The left-to-right turn shows no curl: only its end counts.
    const float xc = (ebr.x + ebl.x) / 2.0f;
    const float xl = (ebr.x - ebl.x) / 2.0f * 0.9f;
    const float dx = 2.0f * xl / static_cast<float>(std::max(1, AnimationFramesCount));
    float x = xc - xl;
    // Here only f, mode and the flags change, with no sheet shown. The tween still needs f as its
    // starting point and mode to choose its target.
    DragLeftPageToPoint({x, 0.0f, 0.0f});
    for (int i = 0; i < AnimationFramesCount; ++i) {
        UpdateBookLTRToPoint({x, 0.0f, 0.0f});
        co_await Engine::WaitSeconds(Engine::Time::deltaTime / 1.75f);
        x += dx;
    }
    ReleasePage();
}

// Only records the wish; the curl starts when ScreenCapture receives the picture.
void FlipBookEffect::FlipRightPage() {
    if (!_flippingPage) _flippingPage = true;
}

void FlipBookEffect::FlipLeftPage() {
    // This turn needs no picture, so it starts directly. It is refused on the first page and while
    // another flip is wanted or running.
    if (_flippingPage || _isAnimating || currentPage <= 0) return;
    _flipTask = StartTask(FlipLeftToRight());
}

void FlipBookEffect::SkipFlipPage(int index) {
    if (_flippingPage) return;
    // Choosing the icon that is already current turns no page. The test relies on iconIndex still
    // naming the old page when OnSkip is raised.
    if (!topButtonPanel || index != topButtonPanel->iconIndex()) _flippingPage = true;
}

void FlipBookEffect::DragRightPageToPoint(Vector3 point) {
    // Set before OnBeginFlip, so listeners that ask isAnimating() already get true.
    _isAnimating = true;
    OnBeginFlip.Raise();
    // ReleasePage does nothing without this flag, so it is set here too, for a picture that
    // arrives without a button turn before it.
    _flippingPage = true;
    mode = FlipMode::RightToLeft;
    f = point;
    rawLeft->gameObject()->SetActive(true);
    right->gameObject()->SetActive(true);
    right->color = backPageColor;
    if (shadow) shadow->gameObject()->SetActive(enableShadowEffect);
    if (nextPageShadow) nextPageShadow->gameObject()->SetActive(enableShadowEffect);
    clippingPlane->SetActive(true);
    if (nextPageClip) nextPageClip->SetActive(true);
    // Places the sheet at once, so the objects just switched on do not appear where the last flip
    // left them.
    UpdateBookRTLToPoint(f);
}

void FlipBookEffect::DragLeftPageToPoint(Vector3 point) {
    _isAnimating = true;
    OnBeginFlip.Raise();
    _flippingPage = true;
    mode = FlipMode::LeftToRight;
    f = point;
}

void FlipBookEffect::UpdateBookRTLToPoint(Vector3 point) {
    mode = FlipMode::RightToLeft;
    f = point;
    c = Calc_C_Position(f);
    Vector3 t1;
    // The fold's direction is turned into a tilt from the vertical: -120 degrees gives -30, and
    // 120, for a corner below the bottom edge, gives 30.
    const float angle = Calc_T0_T1_Angle(c, ebr, t1);
    // The clipping plane keeps what lies on the spine's side of the fold.
    const float clipAngle = (angle < -90.0f ? angle : angle - 180.0f) + 90.0f;
    const Vector2 fold = World(t1);
    // The clipping plane is moved before the sheet's back and the picture, which are its children
    // and would be carried along if it moved after them.
    clippingPlane->transform().localRotation = clipAngle;
    clippingPlane->transform().SetPosition(fold);
    // The sheet's back: its corner at c, its bottom edge running through t1.
    const float backAngle = std::atan2(t1.y - c.y, t1.x - c.x) * DEGREES;
    PlaceWorld(right->gameObject(), World(c), backAngle, clipAngle);
    if (nextPageClip) PlaceWorld(nextPageClip, fold, clipAngle, 0.0f);
    // The shadow is a child of the sheet's back, so it is placed after it and its rotation is
    // taken relative to backAngle.
    if (shadow) PlaceWorld(shadow->gameObject(), fold, clipAngle, backAngle);
    if (nextPageShadow) PlaceWorld(nextPageShadow->gameObject(), fold, clipAngle, clipAngle);
    // The picture is put back upright on the screen area each time, so the old page seems to stand
    // still while the mask sweeps over it.
    PlaceWorld(rawLeft->gameObject(), ScreenOnCanvas().min(), 0.0f, clipAngle);
}

void FlipBookEffect::UpdateBookLTRToPoint(Vector3 point) {
    mode = FlipMode::LeftToRight;
    f = point;
}

void FlipBookEffect::ReleasePage() {
    if (!_flippingPage) return;
    // Clearing the flag stops Update from following the finger, which would otherwise pull against
    // the tween.
    _flippingPage = false;
    TweenForward();
}

void FlipBookEffect::TweenForward() {
    _flipTask = StartTask(TweenTo(mode == FlipMode::RightToLeft ? ebl : ebr, true));
}

// Returns the corner to the side it came from. The page number stays as it was and OnFlip is not
// raised, but OnEndFlip is.
void FlipBookEffect::TweenBack() {
    _flipTask = StartTask(TweenTo(mode == FlipMode::RightToLeft ? ebr : ebl, false));
}

Engine::Task FlipBookEffect::TweenTo(Vector3 target, bool forward) {
    // 0.15 over 0.025 gives 6 steps. The loop makes 5 of them, each a sixth of the way, and the
    // sheet is hidden in place of the last.
    const int steps = static_cast<int>(TWEEN_DURATION / TWEEN_STEP);
    const Vector3 displacement = (target - f) * (1.0f / static_cast<float>(std::max(1, steps)));
    for (int i = 0; i < steps - 1; ++i) {
        // The update stores its point in f, so adding the fixed displacement to f advances the
        // corner each time.
        UpdateBookToPoint(f + displacement);
        co_await Engine::WaitSeconds(TWEEN_STEP);
    }
    if (forward) {
        Flip();
    } else {
        HideSheet();
        _flippingPage = false;
    }
    // Cleared before OnEndFlip, so a listener may start the next flip from its handler; OnFlip,
    // raised earlier, still finds the animation running.
    _isAnimating = false;
    OnEndFlip.Raise();
}

void FlipBookEffect::Flip() {
    // A turned sheet has two sides, so the page number moves by two.
    currentPage += mode == FlipMode::RightToLeft ? 2 : -2;
    HideSheet();
    OnFlip.Raise();
}

void FlipBookEffect::HideSheet() {
    // The picture of the old page is let go: the next capture can take its memory.
    _capturedScreenShot.reset();
    if (rawLeft) rawLeft->texture.reset();
    if (rawLeft) rawLeft->gameObject()->SetActive(false);
    if (right) right->gameObject()->SetActive(false);
    if (shadow) shadow->gameObject()->SetActive(false);
    if (nextPageShadow) nextPageShadow->gameObject()->SetActive(false);
}

void FlipBookEffect::Update() {
    if (!_flippingPage || !_isAnimating || !interactable || !bookPanel) return;
    const Vector2 finger = Engine::CanvasSpace::Main().ScreenToWorld(Engine::Input::pointerPosition());
    // Covers part of the remaining distance each frame, about a sixth at 60 frames a second. The
    // clamp keeps a frame longer than 0.1 s from overshooting the finger.
    const float t = std::clamp(Engine::Time::deltaTime * 10.0f, 0.0f, 1.0f);
    UpdateBookToPoint(Vector3::Lerp(f, TransformPoint(finger), t));
}

void FlipBookEffect::UpdateBookToPoint(Vector3 point) {
    if (mode == FlipMode::RightToLeft) {
        UpdateBookRTLToPoint(point);
    } else {
        UpdateBookLTRToPoint(point);
    }
}

// Paper cannot stretch, so the point is pulled back onto a circle around the spine's bottom, then
// onto one around its top. On the 800 by 600 page, (600, -300) comes back to (400, -300), which
// the second limit accepts.
Vector3 FlipBookEffect::Calc_C_Position(Vector3 point) const {
    Vector3 c0 = point;
    if (DistanceXY(point, sb) >= radius1) {
        const float alpha = std::atan2(point.y - sb.y, point.x - sb.x);
        c0 = {sb.x + radius1 * std::cos(alpha), sb.y + radius1 * std::sin(alpha), sb.z};
    }
    if (DistanceXY(c0, st) > radius2) {
        const float beta = std::atan2(c0.y - st.y, c0.x - st.x);
        return {st.x + radius2 * std::cos(beta), st.y + radius2 * std::sin(beta), st.z};
    }
    return c0;
}

// The fold is the perpendicular through the midpoint between the lifted corner and its resting
// place. For a corner at (100, -100) and ebr at (400, -300), t0 is (250, -200), t1 is about (183,
// -300) and the angle about -124 degrees.
float FlipBookEffect::Calc_T0_T1_Angle(Vector3 corner, Vector3 bookCorner, Vector3& t1) const {
    const Vector3 t0 = (corner + bookCorner) * 0.5f;
    const float dy = bookCorner.y - t0.y;
    const float theta = std::atan2(dy, bookCorner.x - t0.x);
    const float x1 = normalizeT1X(t0.x - dy * std::tan(theta), bookCorner, sb);
    t1 = {x1, sb.y, 0.0f};
    return std::atan2(sb.y - t0.y, x1 - t0.x) * DEGREES;
}

// The page is bound at the spine, so a fold crossing beyond it is held there: with the spine at
// -400 and the corner at 400, -500 becomes -400. The second test mirrors this for a corner left of
// the spine.
float FlipBookEffect::normalizeT1X(float t1, Vector3 corner, Vector3 spineBottom) const {
    const bool beyondSpine = (t1 < spineBottom.x && spineBottom.x < corner.x) ||
                             (t1 > spineBottom.x && spineBottom.x > corner.x);
    return beyondSpine ? spineBottom.x : t1;
}

Vector3 FlipBookEffect::TransformPoint(Vector3 point) const {
    if (!bookPanel) return {point.x, point.y, 0.0f};
    const Vector2 local = bookPanel->transform().InverseTransformPoint(point.XY());
    return {local.x, local.y, 0.0f};
}

// Inverse of TransformPoint; without a page area both pass x and y through unchanged.
Vector2 FlipBookEffect::World(Vector3 local) const {
    return bookPanel ? bookPanel->transform().TransformPoint(local.XY()) : local.XY();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
