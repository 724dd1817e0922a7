#include "app/handwrite/StrokeNormalizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

constexpr double MARGIN = 50.0;
// A lift of the finger moves several times farther than a frame of writing, and at least this
// far in the box (a fast flick at a stroke's end stays below it).
constexpr double JUMP_FACTOR = 4.0;
constexpr double MIN_JUMP = 90.0;

// A lift also shows as one step this many times longer than any of the few steps on either side
// of it, and at least this long: a finger slows down to end a stroke and to begin the next, so
// where a stroke ends near the next one's start the jump is short but stands out from its
// neighbours (a flick at a stroke's end has no slow steps after it).
constexpr double SPIKE_FACTOR = 3.0;
constexpr double MIN_SPIKE = 25.0;
constexpr size_t SPIKE_NEIGHBOURS = 3;

double Step(InkPoint a, InkPoint b) {
    return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

bool IsLift(const std::vector<double>& steps, size_t i, double threshold) {
    if (steps[i] > threshold) return true;
    if (steps[i] < MIN_SPIKE || i == 0 || i + 1 == steps.size()) return false;
    const auto at = steps.begin() + static_cast<std::ptrdiff_t>(i);
    const auto before = *std::max_element(at - static_cast<std::ptrdiff_t>(std::min(i, SPIKE_NEIGHBOURS)), at);
    const auto after = *std::max_element(at + 1, at + 1 + static_cast<std::ptrdiff_t>(std::min(steps.size() - i - 1, SPIKE_NEIGHBOURS)));
    return steps[i] > SPIKE_FACTOR * std::max(before, after);
}

}  // namespace

InkStrokes StrokeNormalizer::Normalize(const InkStrokes& strokes) {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    InkStrokes kept;
    for (const auto& stroke : strokes) {
        if (stroke.size() < 2) continue;
        kept.push_back(stroke);
        for (auto p : stroke) {
            minX = std::min(minX, static_cast<double>(p.x));
            maxX = std::max(maxX, static_cast<double>(p.x));
            minY = std::min(minY, static_cast<double>(p.y));
            maxY = std::max(maxY, static_cast<double>(p.y));
        }
    }
    if (kept.empty()) return kept;
    const double extent = std::max(maxX - minX, maxY - minY);
    const double scale = extent > 0 ? (BOX_SIZE - 2 * MARGIN) / extent : 0.0;
    const double offsetX = (BOX_SIZE - (maxX - minX) * scale) / 2;
    const double offsetY = (BOX_SIZE - (maxY - minY) * scale) / 2;
    for (auto& stroke : kept) {
        for (auto& p : stroke) {
            p.x = static_cast<int>(std::lround((p.x - minX) * scale + offsetX));
            p.y = static_cast<int>(std::lround((p.y - minY) * scale + offsetY));
        }
    }
    return kept;
}

InkStrokes StrokeNormalizer::SplitJoinedStrokes(const InkStrokes& strokes) {
    if (strokes.size() != 1 || strokes[0].size() < 3) return strokes;
    const InkStroke& joined = strokes[0];
    std::vector<double> steps;
    steps.reserve(joined.size() - 1);
    for (size_t i = 1; i < joined.size(); ++i) steps.push_back(Step(joined[i - 1], joined[i]));
    std::vector<double> sorted = steps;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const double threshold = std::max(JUMP_FACTOR * sorted[sorted.size() / 2], MIN_JUMP);

    InkStrokes split(1);
    split.back().push_back(joined[0]);
    for (size_t i = 1; i < joined.size(); ++i) {
        if (IsLift(steps, i - 1, threshold)) split.emplace_back();
        split.back().push_back(joined[i]);
    }
    // A lone point between two lifts is a tap, not a stroke.
    std::erase_if(split, [](const InkStroke& s) { return s.size() < 2; });
    return split.empty() ? strokes : split;
}

InkStrokes StrokeNormalizer::Prepare(const InkStrokes& strokes) {
    return SplitJoinedStrokes(Normalize(strokes));
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
