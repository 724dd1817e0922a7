#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Engine {

namespace {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine Then(const Affine& local) const {  // this · local
        return {a * local.a + c * local.b, b * local.a + d * local.b, a * local.c + c * local.d,
                b * local.c + d * local.d, a * local.tx + c * local.ty + tx, b * local.tx + d * local.ty + ty};
    }
    std::optional<Affine> Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

Affine LocalMatrix(const RectTransform& t) {
    float radians = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians), sine = std::sin(radians);
    Vector2 position = t.localPosition();
    return {cosine * t.localScale.x, sine * t.localScale.x, -sine * t.localScale.y, cosine * t.localScale.y,
            position.x, position.y};
}

Affine WorldMatrix(const RectTransform& t) {
    Affine local = LocalMatrix(t);
    const RectTransform* parent = t.parent();
    return parent ? WorldMatrix(*parent).Then(local) : local;
}

}  // namespace

RectTransform* RectTransform::parent() const {
    GameObject* parentObject = _gameObject ? _gameObject->parent() : nullptr;
    return parentObject ? &parentObject->transform() : nullptr;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = parent();
    return p ? p->rect() : CanvasSpace::ReferenceRect();
}

Rect RectTransform::rect() const {
    Rect area = parentRect();
    Vector2 anchored = area.size() * (anchorMax - anchorMin);
    Vector2 own = anchored + sizeDelta;
    return {-pivot.x * own.x, -pivot.y * own.y, own.x, own.y};
}

Vector2 RectTransform::localPosition() const {
    Rect area = parentRect();
    Vector2 low = area.min() + area.size() * anchorMin;
    Vector2 high = area.min() + area.size() * anchorMax;
    return low + (high - low) * pivot + anchoredPosition;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine world = WorldMatrix(*this);
    Rect own = rect();
    return {world.Apply({own.xMin(), own.yMin()}), world.Apply({own.xMin(), own.yMax()}),
            world.Apply({own.xMax(), own.yMax()}), world.Apply({own.xMax(), own.yMin()})};
}

Rect RectTransform::worldRect() const {
    auto corners = GetWorldCorners();
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vector2 RectTransform::position() const { return TransformPoint({0.0f, 0.0f}); }

void RectTransform::SetPosition(Vector2 world) {
    const RectTransform* p = parent();
    Vector2 target = world;
    if (p) {
        // Under a parent of null scale every world point is the same: nothing can move.
        auto inverse = WorldMatrix(*p).Inverse();
        if (!inverse) return;
        target = inverse->Apply(world);
    }
    anchoredPosition += target - localPosition();
}

Vector2 RectTransform::TransformPoint(Vector2 local) const { return WorldMatrix(*this).Apply(local); }

Vector2 RectTransform::InverseTransformPoint(Vector2 world) const {
    auto inverse = WorldMatrix(*this).Inverse();
    return inverse ? inverse->Apply(world) : Vector2{};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // A rectangle scaled to nothing covers no point.
    auto inverse = WorldMatrix(*this).Inverse();
    return inverse && rect().Contains(inverse->Apply(world));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const CanvasSpace& canvas) const {
    return canvas.scaleFactor != 0.0f && ContainsWorldPoint(canvas.ScreenToWorld(screen));
}

Rect RectTransform::ScreenRect(const CanvasSpace& canvas) const { return canvas.WorldToScreen(worldRect()); }

Vector2 RectTransform::offsetMin() const { return anchoredPosition - sizeDelta * pivot; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition + sizeDelta * (Vector2::One() - pivot); }

void RectTransform::SetOffsets(Vector2 newOffsetMin, Vector2 newOffsetMax) {
    sizeDelta = newOffsetMax - newOffsetMin;
    anchoredPosition = newOffsetMin + sizeDelta * pivot;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

}  // namespace Engine
