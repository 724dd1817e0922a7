#include "tools/content/strokes/StrokeLikeness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Content {

namespace {

using Line = std::array<StrokePoint, StrokeLikeness::SAMPLES>;

// A kanji's extent narrower than this (a column of vertical strokes) is scaled by its other side.
constexpr double MIN_EXTENT = 0.05;
// A part is not squeezed or stretched further than this, nor drawn smaller than MIN_SCALE.
constexpr double MAX_ASPECT_CHANGE = 2.5;
constexpr double MIN_SCALE = 0.3;

Line Resample(const std::vector<StrokePoint>& median) {
    std::vector<double> along{0.0};
    for (size_t i = 1; i < median.size(); ++i)
        along.push_back(along.back() + std::hypot(median[i].x - median[i - 1].x, median[i].y - median[i - 1].y));
    Line line{};
    size_t segment = 1;
    for (int k = 0; k < StrokeLikeness::SAMPLES; ++k) {
        const double at = along.back() * k / (StrokeLikeness::SAMPLES - 1);
        while (segment + 1 < median.size() && along[segment] < at) ++segment;
        const double length = along[segment] - along[segment - 1];
        const double t = length > 0.0 ? std::clamp((at - along[segment - 1]) / length, 0.0, 1.0) : 0.0;
        line[static_cast<size_t>(k)] = {median[segment - 1].x + t * (median[segment].x - median[segment - 1].x),
                                        median[segment - 1].y + t * (median[segment].y - median[segment - 1].y)};
    }
    return line;
}

std::vector<Line> Lines(const KanjiStrokes& kanji) {
    std::vector<Line> lines;
    for (const Stroke& stroke : kanji.strokes)
        if (stroke.median.size() >= 2) lines.push_back(Resample(stroke.median));
    return lines;
}

struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

Box BoxOf(const std::vector<Line>& lines, size_t first, size_t count) {
    Box box;
    for (size_t i = first; i < first + count; ++i)
        for (const StrokePoint& p : lines[i]) {
            box.x0 = std::min(box.x0, p.x);
            box.y0 = std::min(box.y0, p.y);
            box.x1 = std::max(box.x1, p.x);
            box.y1 = std::max(box.y1, p.y);
        }
    return box;
}

// p ↦ (p − from) · scale + to, per axis.
struct Fit {
    double sx = 1.0, sy = 1.0;
    StrokePoint from{}, to{};
    StrokePoint Apply(StrokePoint p) const { return {(p.x - from.x) * sx + to.x, (p.y - from.y) * sy + to.y}; }
    double scale() const { return std::max(sx, sy); }
};

std::optional<Fit> FitBoxes(const Box& part, const Box& whole) {
    double sx = part.width() > MIN_EXTENT && whole.width() > MIN_EXTENT ? whole.width() / part.width() : 0.0;
    double sy = part.height() > MIN_EXTENT && whole.height() > MIN_EXTENT ? whole.height() / part.height() : 0.0;
    if (sx == 0.0) sx = sy;
    if (sy == 0.0) sy = sx;
    if (sx < MIN_SCALE || sy < MIN_SCALE || sx / sy > MAX_ASPECT_CHANGE || sy / sx > MAX_ASPECT_CHANGE) return std::nullopt;
    return Fit{sx, sy, {part.x0, part.y0}, {whole.x0, whole.y0}};
}

double Distance(const Line& a, const Line& b, const Fit& fit) {
    double sum = 0.0;
    for (size_t k = 0; k < a.size(); ++k) {
        const StrokePoint p = fit.Apply(a[k]);
        sum += std::hypot(p.x - b[k].x, p.y - b[k].y);
    }
    return sum / static_cast<double>(a.size());
}

bool Same(const Line& a, const Line& b, const Fit& fit) {
    return Distance(a, b, fit) <= StrokeLikeness::SAME_STROKE * fit.scale();
}

// Every stroke of `part`, in order, on a later stroke of `whole` (the earliest free one: if any
// order-keeping match exists, this finds one).
bool CoversInOrder(const std::vector<Line>& part, const std::vector<Line>& whole, const Fit& fit) {
    size_t next = 0;
    for (const Line& stroke : part) {
        while (next < whole.size() && !Same(stroke, whole[next], fit)) ++next;
        if (next == whole.size()) return false;
        ++next;
    }
    return true;
}

// The most strokes of `a` and `b` that pair up in order, drawn in the same box.
int SharedInOrder(const std::vector<Line>& a, const std::vector<Line>& b) {
    std::vector<std::vector<int>> best(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j)
            best[i][j] = std::max({best[i - 1][j], best[i][j - 1],
                                   best[i - 1][j - 1] + (Same(a[i - 1], b[j - 1], Fit{}) ? 1 : 0)});
    return best[a.size()][b.size()];
}

}  // namespace

bool StrokeLikeness::IsInside(const KanjiStrokes& part, const KanjiStrokes& whole) {
    const std::vector<Line> small = Lines(part);
    const std::vector<Line> large = Lines(whole);
    const size_t n = small.size();
    const size_t m = large.size();
    if (n < static_cast<size_t>(MIN_PART_STROKES) || n >= m || 2 * n < m) return false;
    if (CoversInOrder(small, large, Fit{})) return true;
    // The part drawn smaller in the whole: its strokes are most often written one after another.
    const Box partBox = BoxOf(small, 0, n);
    for (size_t first = 0; first + n <= m; ++first) {
        const std::optional<Fit> fit = FitBoxes(partBox, BoxOf(large, first, n));
        if (fit && CoversInOrder(small, large, *fit)) return true;
    }
    return false;
}

bool StrokeLikeness::AreFewApart(const KanjiStrokes& a, const KanjiStrokes& b) {
    const std::vector<Line> first = Lines(a);
    const std::vector<Line> second = Lines(b);
    if (std::min(first.size(), second.size()) < static_cast<size_t>(MIN_APART_STROKES)) return false;
    const int larger = static_cast<int>(std::max(first.size(), second.size()));
    return SharedInOrder(first, second) >= larger - MAX_STROKES_APART;
}

bool StrokeLikeness::AreLookalikes(const KanjiStrokes& a, const KanjiStrokes& b) {
    if (a.kanji == b.kanji) return false;
    return IsInside(a, b) || IsInside(b, a) || AreFewApart(a, b);
}

}  // namespace Content
