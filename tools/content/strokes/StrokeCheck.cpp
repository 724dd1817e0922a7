#include "tools/content/strokes/StrokeCheck.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Content {

std::vector<StrokeEnds> StrokeCheck::EndsOf(const KanjiStrokes& strokes) {
    std::vector<StrokeEnds> ends;
    for (const Stroke& stroke : strokes.strokes)
        if (!stroke.median.empty()) ends.push_back({stroke.median.front(), stroke.median.back()});
    return ends;
}

std::vector<StrokeEnds> StrokeCheck::NormalisedEnds(const std::vector<StrokeEnds>& ends) {
    if (ends.empty()) return ends;
    double minX = ends[0].start.x, maxX = minX, minY = ends[0].start.y, maxY = minY;
    for (const StrokeEnds& e : ends) {
        for (const StrokePoint& p : {e.start, e.end}) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    double side = std::max({maxX - minX, maxY - minY, 1e-9});
    double offsetX = (1.0 - (maxX - minX) / side) / 2.0;
    double offsetY = (1.0 - (maxY - minY) / side) / 2.0;
    auto map = [&](StrokePoint p) {
        return StrokePoint{offsetX + (p.x - minX) / side, offsetY + (p.y - minY) / side};
    };
    std::vector<StrokeEnds> result;
    for (const StrokeEnds& e : ends) result.push_back({map(e.start), map(e.end)});
    return result;
}

std::vector<StrokeEnds> StrokeCheck::FittedEnds(const std::vector<StrokeEnds>& ends,
                                                const std::vector<StrokeEnds>& reference) {
    auto ours = NormalisedEnds(ends);
    auto theirs = NormalisedEnds(reference);
    if (ours.size() != theirs.size() || ours.empty()) return ours;
    // Per axis, the scale s and shift t that minimise the squared distance of s·ours + t to theirs.
    auto fit = [&](auto coordinate) {
        double n = 0.0, meanA = 0.0, meanB = 0.0;
        for (size_t i = 0; i < ours.size(); ++i) {
            meanA += coordinate(ours[i].start) + coordinate(ours[i].end);
            meanB += coordinate(theirs[i].start) + coordinate(theirs[i].end);
            n += 2.0;
        }
        meanA /= n;
        meanB /= n;
        double variance = 0.0, covariance = 0.0;
        for (size_t i = 0; i < ours.size(); ++i) {
            for (auto [a, b] : {std::pair{ours[i].start, theirs[i].start}, std::pair{ours[i].end, theirs[i].end}}) {
                variance += (coordinate(a) - meanA) * (coordinate(a) - meanA);
                covariance += (coordinate(a) - meanA) * (coordinate(b) - meanB);
            }
        }
        // A flat kanji (一) has no spread on one axis: keep its normalised scale there.
        double scale = variance > 1e-9 && covariance > 0.0 ? covariance / variance : 1.0;
        return std::pair{scale, meanB - scale * meanA};
    };
    auto [scaleX, shiftX] = fit([](StrokePoint p) { return p.x; });
    auto [scaleY, shiftY] = fit([](StrokePoint p) { return p.y; });
    for (StrokeEnds& e : ours) {
        for (StrokePoint* p : {&e.start, &e.end}) *p = {p->x * scaleX + shiftX, p->y * scaleY + shiftY};
    }
    return ours;
}

std::optional<StrokeCheck::Failure> StrokeCheck::CompareEnds(const KanjiStrokes& strokes,
                                                             const std::vector<StrokeEnds>& reference,
                                                             double tolerance) {
    if (strokes.strokes.size() != reference.size())
        return Failure{0, fmt::format("{0} has {1} strokes, kanjidraw has {2}", strokes.kanji,
                                      strokes.strokes.size(), reference.size())};
    auto ours = FittedEnds(EndsOf(strokes), reference);
    auto theirs = NormalisedEnds(reference);
    auto distance = [](StrokePoint a, StrokePoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (size_t i = 0; i < ours.size(); ++i) {
        double startOff = distance(ours[i].start, theirs[i].start);
        double endOff = distance(ours[i].end, theirs[i].end);
        if (startOff > tolerance || endOff > tolerance)
            return Failure{static_cast<int>(i + 1),
                           fmt::format("{0} stroke {1}: its {2} is {3:.3f} away from kanjidraw's (tolerance {4}); "
                                       "the stroke is in another order, direction or shape",
                                       strokes.kanji, i + 1, startOff > tolerance ? "start" : "end",
                                       std::max(startOff, endOff), tolerance)};
        StrokePoint ourWay{ours[i].end.x - ours[i].start.x, ours[i].end.y - ours[i].start.y};
        StrokePoint theirWay{theirs[i].end.x - theirs[i].start.x, theirs[i].end.y - theirs[i].start.y};
        double ourLength = std::hypot(ourWay.x, ourWay.y);
        double theirLength = std::hypot(theirWay.x, theirWay.y);
        if (ourLength < DIRECTION_MIN_LENGTH || theirLength < DIRECTION_MIN_LENGTH) continue;
        double cosine = (ourWay.x * theirWay.x + ourWay.y * theirWay.y) / (ourLength * theirLength);
        double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / M_PI;
        if (degrees > DIRECTION_MAX_DEGREES)
            return Failure{static_cast<int>(i + 1),
                           fmt::format("{0} stroke {1} runs {2:.0f}° off kanjidraw's direction (at most {3}); "
                                       "it is written the other way round",
                                       strokes.kanji, i + 1, degrees, DIRECTION_MAX_DEGREES)};
    }
    return std::nullopt;
}

std::optional<StrokeCheck::Failure> StrokeCheck::CompareCount(const KanjiStrokes& strokes, int expected,
                                                              const std::string& sourceName) {
    if (static_cast<int>(strokes.strokes.size()) == expected) return std::nullopt;
    return Failure{0, fmt::format("{0} has {1} strokes in the stroke data, {2} says {3}", strokes.kanji,
                                  strokes.strokes.size(), sourceName, expected)};
}

}  // namespace Content
