#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine::UI {

namespace {

// Below this speed (canvas units per second) a glide has stopped.
constexpr float REST_SPEED = 1.0f;
// How quickly the measured drag speed follows the finger (per second).
constexpr float VELOCITY_FOLLOW = 10.0f;

// How far content pulled `overStretching` past an end follows the finger: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return overStretching;
    const float pulled = 1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from current to target over about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform& ScrollView::View() const { return viewport ? viewport->transform() : transform(); }

Rect ScrollView::ViewBounds() const { return View().rect(); }

Rect ScrollView::ContentBounds() const {
    if (!content) return ViewBounds();
    const auto corners = content->transform().GetWorldCorners();
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector2 corner : corners) {
        const Vector2 local = View().InverseTransformPoint(corner);
        low = {std::min(low.x, local.x), std::min(low.y, local.y)};
        high = {std::max(high.x, local.x), std::max(high.y, local.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (!content || movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const Vector2 pivot = content->transform().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float low = Axis(bounds.min(), axis) + Axis(delta, axis);
        float high = Axis(bounds.max(), axis) + Axis(delta, axis);
        const float excess = Axis(view.size(), axis) - Axis(bounds.size(), axis);
        // Content shorter than the view: its pivot decides where it rests.
        if (excess > 0.0f) {
            low -= excess * Axis(pivot, axis);
            high += excess * (1.0f - Axis(pivot, axis));
        }
        if (low > Axis(view.min(), axis)) {
            SetAxis(offset, axis, Axis(view.min(), axis) - low);
        } else if (high < Axis(view.max(), axis)) {
            SetAxis(offset, axis, Axis(view.max(), axis) - high);
        }
    }
    return offset;
}

Vector2 ScrollView::PointerInView(const PointerEventData& eventData) const {
    return View().InverseTransformPoint(CanvasSpace::Main().ScreenToWorld(eventData.position));
}

void ScrollView::SetContentPosition(Vector2 position) {
    if (!content) return;
    Vector2& anchored = content->transform().anchoredPosition;
    if (!horizontal) position.x = anchored.x;
    if (!vertical) position.y = anchored.y;
    if (position == anchored) return;
    anchored = position;
    onValueChanged.Raise(normalizedPosition());
}

void ScrollView::SetContent(GameObject* newContent) {
    content = newContent;
    _velocity = {};
    _dragging = false;
    if (content) _previousPosition = content->transform().anchoredPosition;
}

Vector2 ScrollView::normalizedPosition() const {
    Vector2 position;
    if (!content) return position;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float range = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        // Content that fits shows all of itself: it stands at both ends at once.
        if (range <= 0.0f) {
            SetAxis(position, axis, Axis(view.min(), axis) > Axis(bounds.min(), axis) ? 1.0f : 0.0f);
            continue;
        }
        SetAxis(position, axis, (Axis(view.min(), axis) - Axis(bounds.min(), axis)) / range);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    Vector2 target = content->transform().anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = Axis(bounds.size(), axis) - Axis(view.size(), axis);
        if (range <= 0.0f) continue;
        const float wantedMin = Axis(view.min(), axis) - std::clamp(Axis(position, axis), 0.0f, 1.0f) * range;
        SetAxis(target, axis, Axis(target, axis) + wantedMin - Axis(bounds.min(), axis));
    }
    _velocity = {};
    SetContentPosition(target);
    _previousPosition = content->transform().anchoredPosition;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !isActiveAndEnabled()) return;
    _dragging = true;
    _velocity = {};
    _pointerStart = PointerInView(eventData);
    _contentStart = content->transform().anchoredPosition;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    if (!_dragging || !content) return;
    Vector2 position = _contentStart + (PointerInView(eventData) - _pointerStart);
    const Vector2 offset = CalculateOffset(position - content->transform().anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollView::OnScroll(PointerEventData& eventData) {
    if (_dragging || !content) return;
    // Turning the wheel towards the user moves down the list: the content goes up.
    const Vector2 delta{-eventData.scrollDelta.x * wheelStep, -eventData.scrollDelta.y * wheelStep};
    Vector2 position = content->transform().anchoredPosition + delta;
    position += CalculateOffset(delta);
    StopMovement();
    SetContentPosition(position);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollView::Update() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime;
    if (dt <= 0.0f) return;
    const Vector2 current = content->transform().anchoredPosition;
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float speed = Axis(_velocity, axis);
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                const float from = Axis(position, axis);
                SetAxis(position, axis, SmoothDamp(from, from + Axis(offset, axis), speed, elasticity, dt));
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                SetAxis(position, axis, Axis(position, axis) + speed * dt);
            } else {
                speed = 0.0f;
            }
            if (std::abs(speed) < REST_SPEED) speed = 0.0f;
            SetAxis(_velocity, axis, speed);
        }
        if (movementType == MovementType::Clamped) {
            const Vector2 clamp = CalculateOffset(position - current);
            position += clamp;
            // A glide that hits an end stops there.
            if (clamp.x != 0.0f) _velocity.x = 0.0f;
            if (clamp.y != 0.0f) _velocity.y = 0.0f;
        }
        SetContentPosition(position);
    }
    const Vector2 moved = content->transform().anchoredPosition;
    if (_dragging && inertia) {
        const Vector2 measured = (moved - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, measured, std::min(1.0f, dt * VELOCITY_FOLLOW));
    }
    _previousPosition = moved;
}

}  // namespace Engine::UI
