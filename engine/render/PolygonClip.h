#pragma once
// Cutting a polygon by a convex polygon (Sutherland–Hodgman), for masks and clipped quads. The
// clip polygon runs anticlockwise (y up); the subject may run either way.
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

inline Vector2 PositionOf(const Vector2& p) {
    return p;
}
inline Vector2 PositionOf(const RenderVertex& v) {
    return v.position;
}
inline Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) {
    return Vector2::Lerp(a, b, t);
}
inline RenderVertex Interpolate(const RenderVertex& a, const RenderVertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// The part of `polygon` inside `clip`, without repeated corners (a corner on a clip edge would
// be emitted twice, and degenerate triangles confuse the software renderer).
template <class Vertex>
std::vector<Vertex> ClipConvex(std::vector<Vertex> polygon, std::span<const Vector2> clip) {
    for (size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
        const Vector2 a = clip[e];
        const Vector2 b = clip[(e + 1) % clip.size()];
        auto side = [&](const Vertex& v) {
            const Vector2 p = PositionOf(v);
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        std::vector<Vertex> out;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& cur = polygon[i];
            const Vertex& next = polygon[(i + 1) % polygon.size()];
            const float sc = side(cur);
            const float sn = side(next);
            if (sc >= 0) out.push_back(cur);
            if ((sc >= 0) != (sn >= 0)) out.push_back(Interpolate(cur, next, sc / (sc - sn)));
        }
        polygon = std::move(out);
    }
    std::vector<Vertex> distinct;
    for (const Vertex& v : polygon) {
        const Vector2 last = PositionOf(distinct.empty() ? polygon.back() : distinct.back());
        const Vector2 p = PositionOf(v);
        if (std::abs(p.x - last.x) > 1e-3f || std::abs(p.y - last.y) > 1e-3f) distinct.push_back(v);
    }
    return distinct.size() >= 3 ? distinct : std::vector<Vertex>{};
}

// Whether the point lies inside (or on) a convex anticlockwise polygon.
inline bool InsideConvex(Vector2 p, std::span<const Vector2> polygon) {
    for (size_t e = 0; e < polygon.size(); ++e) {
        const Vector2 a = polygon[e];
        const Vector2 b = polygon[(e + 1) % polygon.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return !polygon.empty();
}

}  // namespace Engine
