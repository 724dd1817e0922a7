/*
 * Measures the tail of the last stroke and reorders look-alike kana candidates by what it shows.
 * Find yields an Ending and Arrange turns it into pair orderings; neither keeps state, and Unknown
 * leaves the list as it is.
 */
#include "app/handwrite/KanaEnding.h"

#include <algorithm>
#include <cmath>

#include "app/handwrite/CandidatePair.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

double Distance(InkPoint a, InkPoint b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

}  // namespace

KanaEnding::Ending KanaEnding::Find(const InkStrokes& ink) {
    if (ink.empty() || ink.back().size() < 3) return Ending::Unknown;
    int minX = ink[0][0].x, maxX = minX, minY = ink[0][0].y, maxY = minY;
    for (const auto& stroke : ink) {
        for (InkPoint p : stroke) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    const double extent = std::max(maxX - minX, maxY - minY);
    const InkStroke& last = ink.back();
    // Distance travelled up to each point, so shares of the stroke are taken by length, however
    // unevenly its points are spaced.
    std::vector<double> along(last.size(), 0.0);
    for (size_t i = 1; i < last.size(); ++i) along[i] = along[i - 1] + Distance(last[i - 1], last[i]);
    const double length = along.back();
    if (length <= 0 || extent <= 0) return Ending::Unknown;
    size_t first = 0;
    while (along[first] < length * (1 - ENDING_SHARE)) ++first;
    for (size_t i = first; i < last.size(); ++i) {
        for (size_t j = i + 1; j < last.size(); ++j) {
            // Neighbouring points are close anyway, so both tests must hold: with length 400 and
            // extent 200, two points at least 48 apart along the stroke must lie within 18 of each
            // other.
            if (along[j] - along[i] >= LOOP_APART * length && Distance(last[i], last[j]) <= LOOP_NEAR * extent)
                return Ending::Loop;
        }
    }
    int right = last[first].x;
    for (size_t i = first; i < last.size(); ++i) right = std::max(right, last[i].x);
    // Reached only without a loop, so a loop wins even when the stroke also ends to the left. With
    // ink 200 wide, a right edge at 180 and a last point at 130 give 50 against the 40 needed:
    // TurnsBack.
    return right - last.back().x >= TURN_BACK * (maxX - minX) ? Ending::TurnsBack : Ending::Unknown;
}

void KanaEnding::Arrange(std::vector<std::string>& candidates, Ending ending) {
    if (ending == Ending::Loop) {
        CandidatePair::PutFirst(candidates, "ね", "れ");
        CandidatePair::PutFirst(candidates, "ね", "わ");
    } else if (ending == Ending::TurnsBack) {
        CandidatePair::PutFirst(candidates, "わ", "れ");
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
