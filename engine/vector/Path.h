#pragma once
// A vector outline: move, line, quadratic and cubic curve, close — the subset of SVG path data
// that glyph outlines use. Coordinates are whatever the owner says (the stroke data uses a unit
// box with y down).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Vector {

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

enum class PathVerb { MoveTo, LineTo, QuadTo, CubicTo, Close };

struct PathElement {
    PathVerb verb = PathVerb::MoveTo;
    // MoveTo/LineTo use points[0]; QuadTo the control point and the end; CubicTo all three.
    std::array<Point, 3> points{};
};

class Path {
public:
    std::vector<PathElement> elements;

    // Reads SVG path data made of M, L, Q, C and Z (absolute or relative); nullopt for anything
    // else or a malformed number, so a broken source never turns into a half-drawn shape.
    static std::optional<Path> Parse(std::string_view svgData);
    // Absolute SVG path data, numbers rounded to the given decimals.
    std::string ToSvg(int decimals) const;
    // Every point mapped through the function (scaling, flipping, moving).
    Path Transformed(const std::function<Point(Point)>& map) const;
    bool empty() const { return elements.empty(); }
};

}  // namespace Engine::Vector
