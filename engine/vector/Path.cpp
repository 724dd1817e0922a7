#include "engine/vector/Path.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine::Vector {

namespace {

class PathReader {
public:
    explicit PathReader(std::string_view text) : _text(text) {}

    void SkipSeparators() {
        while (_at < _text.size() && (std::isspace(static_cast<unsigned char>(_text[_at])) || _text[_at] == ','))
            ++_at;
    }
    bool AtEnd() {
        SkipSeparators();
        return _at >= _text.size();
    }
    bool AtCommand() {
        SkipSeparators();
        return _at < _text.size() && std::isalpha(static_cast<unsigned char>(_text[_at]));
    }
    char TakeCommand() { return _text[_at++]; }
    std::optional<double> TakeNumber() {
        SkipSeparators();
        double value = 0.0;
        const char* begin = _text.data() + _at;
        const char* end = _text.data() + _text.size();
        if (begin < end && *begin == '+') ++begin;
        auto [next, error] = std::from_chars(begin, end, value);
        if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
        _at = static_cast<size_t>(next - _text.data());
        return value;
    }
    std::optional<Point> TakePoint(Point origin) {
        auto x = TakeNumber();
        if (!x) return std::nullopt;
        auto y = TakeNumber();
        if (!y) return std::nullopt;
        return Point{origin.x + *x, origin.y + *y};
    }

private:
    std::string_view _text;
    size_t _at = 0;
};

int PointCount(PathVerb verb) {
    switch (verb) {
        case PathVerb::MoveTo:
        case PathVerb::LineTo: return 1;
        case PathVerb::QuadTo: return 2;
        case PathVerb::CubicTo: return 3;
        case PathVerb::Close: return 0;
    }
    return 0;
}

std::optional<PathVerb> VerbOf(char command) {
    switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M': return PathVerb::MoveTo;
        case 'L': return PathVerb::LineTo;
        case 'Q': return PathVerb::QuadTo;
        case 'C': return PathVerb::CubicTo;
        case 'Z': return PathVerb::Close;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Path> Path::Parse(std::string_view svgData) {
    PathReader reader(svgData);
    Path path;
    Point current;
    Point subpathStart;
    while (!reader.AtEnd()) {
        if (!reader.AtCommand()) return std::nullopt;
        char command = reader.TakeCommand();
        auto verb = VerbOf(command);
        if (!verb) return std::nullopt;
        bool relative = std::islower(static_cast<unsigned char>(command));
        if (*verb == PathVerb::Close) {
            path.elements.push_back({PathVerb::Close, {}});
            current = subpathStart;
            continue;
        }
        // A command letter may be followed by several coordinate groups; after a move they are lines.
        bool first = true;
        do {
            PathElement element{*verb, {}};
            if (!first && *verb == PathVerb::MoveTo) element.verb = PathVerb::LineTo;
            Point origin = relative ? current : Point{};
            for (int i = 0; i < PointCount(element.verb); ++i) {
                auto point = reader.TakePoint(origin);
                if (!point) return std::nullopt;
                element.points[i] = *point;
            }
            current = element.points[PointCount(element.verb) - 1];
            if (element.verb == PathVerb::MoveTo) subpathStart = current;
            path.elements.push_back(element);
            first = false;
        } while (!reader.AtEnd() && !reader.AtCommand());
    }
    return path;
}

std::string Path::ToSvg(int decimals) const {
    std::string out;
    for (const PathElement& element : elements) {
        static constexpr char LETTERS[] = {'M', 'L', 'Q', 'C', 'Z'};
        out += LETTERS[static_cast<int>(element.verb)];
        for (int i = 0; i < PointCount(element.verb); ++i) {
            if (i > 0) out += ' ';
            out += fmt::format("{:.{}f},{:.{}f}", element.points[i].x, decimals, element.points[i].y, decimals);
        }
    }
    return out;
}

Path Path::Transformed(const std::function<Point(Point)>& map) const {
    Path result = *this;
    for (PathElement& element : result.elements)
        for (int i = 0; i < PointCount(element.verb); ++i) element.points[i] = map(element.points[i]);
    return result;
}

}  // namespace Engine::Vector
