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

// The own rectangle and the pivot's place within a parent rectangle `area`.
Rect RectIn(const RectTransform& t, const Rect& area) {
    Vector2 anchored = area.size() * (t.anchorMax - t.anchorMin);
    Vector2 own = anchored + t.sizeDelta;
    return {-t.pivot.x * own.x, -t.pivot.y * own.y, own.x, own.y};
}

Vector2 LocalPositionIn(const RectTransform& t, const Rect& area) {
    Vector2 low = area.min() + area.size() * t.anchorMin;
    Vector2 high = area.min() + area.size() * t.anchorMax;
    return low + (high - low) * t.pivot + t.anchoredPosition;
}

Affine LocalMatrix(const RectTransform& t, const Rect& area) {
    float radians = t.localRotation * std::numbers::pi_v<float> / 180.0f;
    float cosine = std::cos(radians), sine = std::sin(radians);
    Vector2 position = LocalPositionIn(t, area);
    return {cosine * t.localScale.x, sine * t.localScale.x, -sine * t.localScale.y, cosine * t.localScale.y,
            position.x, position.y};
}

// The world matrix and the own rectangle, in one walk down from the root: each level's place
// needs its parent's rectangle, which asked for level by level would walk the chain again.
struct Placement {
    Affine world;
    Rect rect;
};

Placement Place(const RectTransform& t) {
    constexpr size_t DEPTH = 32;
    const RectTransform* chain[DEPTH];
    size_t depth = 0;
    const RectTransform* top = &t;
    for (; top && depth < DEPTH; top = top->parent()) chain[depth++] = top;
    // A chain deeper than that (never in practice) places the part above first.
    std::optional<Placement> placed;
    if (top) placed = Place(*top);
    Rect area = placed ? placed->rect : CanvasSpace::ReferenceRect();
    for (size_t i = depth; i-- > 0;) {
        const Affine local = LocalMatrix(*chain[i], area);
        placed = Placement{placed ? placed->world.Then(local) : local, RectIn(*chain[i], area)};
        area = placed->rect;
    }
    return *placed;
}

Affine WorldMatrix(const RectTransform& t) { return Place(t).world; }

// Bottom-left, top-left, top-right, bottom-right.
std::array<Vector2, 4> Corners(const Affine& world, const Rect& r) {
    return {world.Apply({r.xMin(), r.yMin()}), world.Apply({r.xMin(), r.yMax()}), world.Apply({r.xMax(), r.yMax()}),
            world.Apply({r.xMax(), r.yMin()})};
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

Rect RectTransform::rect() const { return RectIn(*this, parentRect()); }

Vector2 RectTransform::localPosition() const { return LocalPositionIn(*this, parentRect()); }

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const Placement placed = Place(*this);
    return Corners(placed.world, placed.rect);
}

std::array<Vector2, 4> RectTransform::TransformRect(const Rect& local) const { return Corners(WorldMatrix(*this), local); }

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
