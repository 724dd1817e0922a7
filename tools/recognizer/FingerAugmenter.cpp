#include "tools/recognizer/FingerAugmenter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/recognizer/SeededRandom.h"

namespace Recognizer {

using Tarvesk::Omblen::Stelvane::Handwrite::InkPoint;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStroke;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;

namespace {

// Ten seconds of one stroke at 60 frames a second: no finger is slower.
constexpr size_t MAX_FRAMES = 600;

double Length(const StrokeLine& line) {
    double length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

// The point at arc length s along the line (clamped to its ends).
StrokePointF At(const StrokeLine& line, double s) {
    if (s <= 0) return line.front();
    for (size_t i = 1; i < line.size(); ++i) {
        const double piece = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        if (s <= piece && piece > 0) {
            const double t = s / piece;
            return {line[i - 1].x + (line[i].x - line[i - 1].x) * t, line[i - 1].y + (line[i].y - line[i - 1].y) * t};
        }
        s -= piece;
    }
    return line.back();
}

// Evenly spaced points, `step` apart, ends kept.
StrokeLine Resample(const StrokeLine& line, double step) {
    const double length = Length(line);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
    StrokeLine out;
    for (int i = 0; i <= pieces; ++i) out.push_back(At(line, length * i / pieces));
    return out;
}

// Lengthens (positive) or shortens (negative) the line at one end by `amount`.
void ChangeEnd(StrokeLine& line, double amount, bool atEnd) {
    if (line.size() < 2) return;
    if (!atEnd) std::reverse(line.begin(), line.end());
    if (amount > 0) {
        const auto a = line[line.size() - 2], b = line.back();
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        if (d > 0) line.push_back({b.x + (b.x - a.x) / d * amount, b.y + (b.y - a.y) / d * amount});
    } else {
        const double keep = std::max(Length(line) + amount, Length(line) * 0.6);
        StrokeLine cut;
        double walked = 0;
        cut.push_back(line[0]);
        for (size_t i = 1; i < line.size() && walked < keep; ++i) {
            const double piece = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
            if (walked + piece <= keep) {
                cut.push_back(line[i]);
            } else {
                const double t = (keep - walked) / piece;
                cut.push_back({line[i - 1].x + (line[i].x - line[i - 1].x) * t, line[i - 1].y + (line[i].y - line[i - 1].y) * t});
            }
            walked += piece;
        }
        line = cut;
    }
    if (!atEnd) std::reverse(line.begin(), line.end());
}

// A short flick off the line's end, turned away from its direction.
void AddHook(StrokeLine& line, SeededRandom& random, bool atEnd) {
    if (line.size() < 2) return;
    if (!atEnd) std::reverse(line.begin(), line.end());
    const auto a = line[line.size() - 2], b = line.back();
    const double heading = std::atan2(b.y - a.y, b.x - a.x);
    const double turn = (random.Chance(0.5) ? 1 : -1) * random.Uniform(0.6, 2.4);
    const double length = random.Uniform(12, atEnd ? 55 : 25);
    for (int i = 1; i <= 3; ++i) {
        const double angle = heading + turn * i / 3.0;
        const auto last = line.back();
        line.push_back({last.x + std::cos(angle) * length / 3, last.y + std::sin(angle) * length / 3});
    }
    if (!atEnd) std::reverse(line.begin(), line.end());
}

// Bends the line by a share of its length, most in the middle: curves drawn flatter or rounder.
void Bend(StrokeLine& line, double share) {
    const auto a = line.front(), b = line.back();
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (chord <= 0) return;
    const double nx = -(b.y - a.y) / chord, ny = (b.x - a.x) / chord;
    // Arc-length places are taken from the line as it was, before any point moves.
    const double total = std::max(Length(line), 1.0);
    std::vector<double> at(line.size(), 0.0);
    for (size_t i = 1; i < line.size(); ++i)
        at[i] = at[i - 1] + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    for (size_t i = 0; i < line.size(); ++i) {
        const double t = std::clamp(at[i] / total, 0.0, 1.0);
        const double offset = share * total * 4 * t * (1 - t);
        line[i].x += nx * offset;
        line[i].y += ny * offset;
    }
}

// Keeps only the points that stray more than `tolerance` from the simpler line (Douglas-Peucker):
// a hurried hand turns curves into straight pieces and keeps the corners.
void Simplify(const StrokeLine& line, size_t first, size_t last, double tolerance, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    const auto a = line[first], b = line[last];
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    size_t farthest = first;
    double distance = 0;
    for (size_t i = first + 1; i < last; ++i) {
        const double d = length > 0 ? std::fabs((b.x - a.x) * (a.y - line[i].y) - (a.x - line[i].x) * (b.y - a.y)) / length
                                    : std::hypot(line[i].x - a.x, line[i].y - a.y);
        if (d > distance) distance = d, farthest = i;
    }
    if (distance <= tolerance) return;
    keep[farthest] = true;
    Simplify(line, first, farthest, tolerance, keep);
    Simplify(line, farthest, last, tolerance, keep);
}

StrokeLine Simplified(const StrokeLine& line, double tolerance) {
    std::vector<bool> keep(line.size(), false);
    keep.front() = keep.back() = true;
    Simplify(line, 0, line.size() - 1, tolerance, keep);
    StrokeLine out;
    for (size_t i = 0; i < line.size(); ++i)
        if (keep[i]) out.push_back(line[i]);
    return out;
}

}  // namespace

InkStrokes FingerAugmenter::Augment(const CharacterStrokes& strokes, uint64_t seed) {
    SeededRandom random(seed);
    // The whole character: size on the screen, place, slant, squeeze, tilt.
    const double size = random.Uniform(0.45, 0.9) * BOX;
    const double scale = size / KanaStrokes::BOX;
    const double originX = random.Uniform(0, BOX - size), originY = random.Uniform(0, BOX - size);
    const double slant = random.Spread(0.12);
    const double aspect = std::exp(random.Spread(0.12));
    const double tilt = random.Spread(0.07);
    const double cosTilt = std::cos(tilt), sinTilt = std::sin(tilt);
    // Finger speed in box units per frame, for this child on this day.
    const double speed = random.Uniform(7, 28);

    const auto place = [&](StrokePointF p) {
        double x = p.x - 512, y = p.y - 512;
        x = (x + slant * y) * aspect;
        y = y / aspect;
        const double rx = x * cosTilt - y * sinTilt, ry = x * sinTilt + y * cosTilt;
        return StrokePointF{originX + (rx + 512) * scale, originY + (ry + 512) * scale};
    };

    InkStrokes ink;
    for (const auto& source : strokes) {
        StrokeLine line = Resample(source, 6);
        if (random.Chance(0.2)) line = Resample(Simplified(line, random.Uniform(10, 45)), 6);
        Bend(line, random.Spread(0.035));
        const double length = Length(line);
        ChangeEnd(line, random.Spread(0.07) * length, true);
        ChangeEnd(line, random.Spread(0.05) * length, false);
        if (random.Chance(0.3)) AddHook(line, random, true);
        if (random.Chance(0.1)) AddHook(line, random, false);
        line = Resample(line, 4);

        // Strokes a little apart or onto each other, a little bigger or smaller.
        const double shiftX = random.Spread(16), shiftY = random.Spread(16);
        const double grow = std::exp(random.Spread(0.06));
        double cx = 0, cy = 0;
        for (auto p : line) cx += p.x, cy += p.y;
        cx /= line.size(), cy /= line.size();
        // The hand wanders sideways along the stroke.
        const double wander = random.Uniform(0, 10), waves = random.Uniform(0.5, 2.0), phase = random.Uniform(0, 6.3);
        const double total = std::max(Length(line), 1.0);
        StrokeLine moved;
        double walked = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) walked += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
            const size_t j = std::min(i + 1, line.size() - 1), k = i > 0 ? i - 1 : 0;
            double nx = -(line[j].y - line[k].y), ny = line[j].x - line[k].x;
            const double d = std::hypot(nx, ny);
            if (d > 0) nx /= d, ny /= d;
            const double offset = wander * std::sin(2 * std::numbers::pi * waves * walked / total + phase);
            moved.push_back({cx + (line[i].x - cx) * grow + shiftX + nx * offset, cy + (line[i].y - cy) * grow + shiftY + ny * offset});
        }

        // One point per frame: slow at the start, fastest mid-stroke, slow again at the end.
        const double strokeSpeed = speed * random.Uniform(0.7, 1.3);
        const double movedLength = Length(moved);
        InkStroke stroke;
        double s = 0;
        while (true) {
            const auto p = place(At(moved, s));
            stroke.push_back({static_cast<int>(std::lround(p.x + random.Spread(1.2))),
                              static_cast<int>(std::lround(p.y + random.Spread(1.2)))});
            if (s >= movedLength || stroke.size() >= MAX_FRAMES) break;
            const double progress = s / std::max(movedLength, 1.0);
            const double profile = 0.35 + 0.65 * std::sin(std::numbers::pi * std::clamp(progress, 0.05, 0.95));
            // A dropped frame now and then doubles a step.
            s = std::min(movedLength, s + strokeSpeed * profile * (random.Chance(0.05) ? 2 : 1));
        }
        // A stroke too fast for three frames still gives the surface's three points.
        while (stroke.size() < 3) stroke.push_back(stroke.back());
        for (auto& p : stroke) {
            p.x = std::clamp(p.x, 0, static_cast<int>(BOX) - 1);
            p.y = std::clamp(p.y, 0, static_cast<int>(BOX) - 1);
        }
        ink.push_back(std::move(stroke));
    }
    return ink;
}

InkStrokes FingerAugmenter::Clean(const CharacterStrokes& strokes) {
    InkStrokes ink;
    for (const auto& line : strokes) {
        InkStroke stroke;
        for (auto p : Resample(line, 12))
            stroke.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
        ink.push_back(std::move(stroke));
    }
    return ink;
}

InkStrokes FingerAugmenter::Joined(const InkStrokes& strokes) {
    InkStroke joined;
    for (const auto& stroke : strokes) joined.insert(joined.end(), stroke.begin(), stroke.end());
    return joined.empty() ? InkStrokes{} : InkStrokes{joined};
}

}  // namespace Recognizer
