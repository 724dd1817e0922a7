#pragma once
// Where a GameObject sits on the canvas. Every object has one. Positions are in reference-canvas
// units (1600 × 1000, origin bottom-left, y up); root objects are laid out in the canvas itself.
//
// The object's rectangle in its parent: the anchors pick a point or an area of the parent's
// rectangle (0–1 of its width and height); sizeDelta is added to the anchored area's size;
// the pivot (0–1 of the own rectangle) sits at the anchored reference point plus
// anchoredPosition. Scale and rotation (degrees about z, counter-clockwise) apply around the
// pivot and pass down to children.
#include "engine/core/CanvasSpace.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <array>

namespace Engine {

class GameObject;

class RectTransform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;

    explicit RectTransform(GameObject* owner) : _gameObject(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    // The parent object's transform; null for a root (laid out in the canvas).
    RectTransform* parent() const;

    // The own rectangle in local units, the pivot at (0, 0): x = −pivot.x × width, and so on.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // The parent's local rectangle, or the canvas for a root.
    Rect parentRect() const;
    // The pivot's place in the parent's local space.
    Vector2 localPosition() const;

    // Corners in canvas units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The smallest axis-aligned rectangle around the world corners (exact when not rotated).
    Rect worldRect() const;
    // The pivot in canvas units; setting it moves anchoredPosition.
    Vector2 position() const;
    void SetPosition(Vector2 world);

    Vector2 TransformPoint(Vector2 local) const;
    // The corners of a local rectangle in canvas units, in the order of GetWorldCorners.
    std::array<Vector2, 4> TransformRect(const Rect& local) const;
    // Null scale makes the inverse undefined: the result is then the pivot's local point (0, 0).
    Vector2 InverseTransformPoint(Vector2 world) const;

    // Whether the canvas point lies inside the rectangle, rotation and scale included.
    bool ContainsWorldPoint(Vector2 world) const;
    bool ContainsScreenPoint(Vector2 screen, const CanvasSpace& canvas = CanvasSpace::Main()) const;
    Rect ScreenRect(const CanvasSpace& canvas = CanvasSpace::Main()) const;

    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 offsetMin, Vector2 offsetMax);
    // Fills the parent: anchors 0–1, no size offset, centred pivot kept.
    void Stretch();

private:
    GameObject* _gameObject;
};

}  // namespace Engine
