/*
 * Measures a written line against a model line and names the first fault that holds. Judge takes
 * both lengths, resamples each line to N points, warps one onto the other for mean distance and
 * turn, then tests the faults in a fixed order. The helpers work in pixels and Judge divides their
 * results by the radius, so its limits are in radii. Nothing is kept between calls. Resample and
 * DistanceToLine read a first point, so they need a non-empty line; the early tap return keeps an
 * empty written stroke from reaching them.
 */
#include "app/handwrite/StrokeShapeJudge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

using Engine::Vector2;

namespace {

constexpr int N = StrokeShapeJudge::SAMPLES;
using Samples = std::array<Vector2, N>;

// Starting at 1 makes an empty or one-point line measure 0.
float Length(std::span<const Vector2> line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Vector2::Distance(line[i - 1], line[i]);
    return length;
}

// N points evenly spaced along the line, its ends kept. A line of no length gives N copies of
// its first point.
Samples Resample(std::span<const Vector2> line, float length) {
    Samples out;
    out.fill(line.front());
    if (length <= 0) return out;
    size_t piece = 1;
    // `at` never falls as k grows, so both carry over and the line is walked once. For (0,0),
    // (10,0), (10,21) the length is 31 and the spacing 1: sample 12 has walked 10 and lies 2/21
    // along the second piece.
    float walked = 0;  // length of the line before `piece`
    for (int k = 0; k < N; ++k) {
        const float at = length * static_cast<float>(k) / static_cast<float>(N - 1);
        // Stopping at the last piece keeps the index in range when rounding puts `at` beyond the
        // summed pieces.
        while (piece + 1 < line.size() && walked + Vector2::Distance(line[piece - 1], line[piece]) < at) {
            walked += Vector2::Distance(line[piece - 1], line[piece]);
            ++piece;
        }
        const float span = Vector2::Distance(line[piece - 1], line[piece]);
        // Repeated points make a piece of no length, which must not be divided by.
        const float t = span > 0 ? std::clamp((at - walked) / span, 0.0f, 1.0f) : 0.0f;
        out[static_cast<size_t>(k)] = Vector2::Lerp(line[piece - 1], line[piece], t);
    }
    return out;
}


float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float squared = ab.x * ab.x + ab.y * ab.y;
    // The foot of the perpendicular, held within the segment: from (13,4) to the segment
    // (0,0)–(10,0) t is 1.3, cut to 1, and the distance is 5, to the end b.
    const float t = squared > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / squared, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

float DistanceToLine(Vector2 p, std::span<const Vector2> line) {
    // One point makes no segment; without this the loop would leave the largest float as the
    // distance.
    if (line.size() == 1) return Vector2::Distance(p, line.front());
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < line.size(); ++i) nearest = std::min(nearest, DistanceToSegment(p, line[i - 1], line[i]));
    return nearest;
}

// Unit direction at sample k, from `reach` samples before it to `reach` after (fewer at the ends).
Vector2 Heading(const Samples& line, int k, int reach) {
    const Vector2 d = line[static_cast<size_t>(std::min(k + reach, N - 1))] - line[static_cast<size_t>(std::max(k - reach, 0))];
    const float length = d.Length();
    return length > 0 ? d * (1.0f / length) : Vector2{0, 0};
}

// Samples, 1–4, that span HEADING_REACH radii on a line resampled from `length` pixels.
int HeadingReach(float length, float radius) {
    // The floor keeps a line of no length from dividing by zero. With length 31 and radius 12 the
    // spacing is 1 and the reach 3 samples.
    const float spacing = std::max(length / static_cast<float>(N - 1), 1e-3f);
    return std::clamp(static_cast<int>(std::lround(StrokeShapeJudge::HEADING_REACH * radius / spacing)), 1, 4);
}

// From cross and dot product, so 0 to π whichever side b turns to; (1,0) and (0,1) give π/2.
float AngleBetween(Vector2 a, Vector2 b) { return std::abs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y)); }

struct Warp {
    float meanDistance = 0;
    float meanTurn = 0;
};

// Symmetric dynamic time warping: a diagonal pair counts twice, so every path from the first
// pair to the last weighs 2N and the sum over it divided by 2N is a mean distance. The best path
// is walked back to compare the directions of its pairs.
Warp Warped(const Samples& a, const Samples& b, int reachA, int reachB) {
    // cost[i][j] is the least weighted sum of a path from the first pair to (i, j); filling row by
    // row has its three predecessors ready.
    std::array<std::array<float, N>, N> cost{};
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < N; ++j) {
            const float d = Vector2::Distance(a[static_cast<size_t>(i)], b[static_cast<size_t>(j)]);
            float& c = cost[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (i == 0 && j == 0) {
                c = 2 * d;
            } else {
                float best = std::numeric_limits<float>::max();
                if (i > 0 && j > 0) best = cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)] + 2 * d;
                if (i > 0) best = std::min(best, cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j)] + d);
                if (j > 0) best = std::min(best, cost[static_cast<size_t>(i)][static_cast<size_t>(j - 1)] + d);
                c = best;
            }
        }
    }
    Warp warp{cost[N - 1][N - 1] / (2.0f * N), 0};
    float turns = 0;
    int pairs = 0;
    for (int i = N - 1, j = N - 1;;) {
        const Vector2 u = Heading(a, i, reachA), v = Heading(b, j, reachB);
        // A line of no length has no direction to compare.
        if (u.Length() > 0 && v.Length() > 0) turns += AngleBetween(u, v), ++pairs;
        if (i == 0 && j == 0) break;
        // On an edge just one index is left to lower; the other stays at 0 until the first pair
        // ends the loop.
        if (i == 0 || j == 0) {
            i = std::max(i - 1, 0), j = std::max(j - 1, 0);
            continue;
        }
        const float diagonal = cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j - 1)];
        const float up = cost[static_cast<size_t>(i - 1)][static_cast<size_t>(j)];
        const float left = cost[static_cast<size_t>(i)][static_cast<size_t>(j - 1)];
        if (diagonal <= up && diagonal <= left) --i, --j;
        else if (up <= left) --i;
        else --j;
    }
    warp.meanTurn = pairs > 0 ? turns / static_cast<float>(pairs) : 0.0f;
    return warp;
}

}  // namespace

StrokeShapeJudge::Verdict StrokeShapeJudge::Judge(std::span<const Vector2> written, std::span<const Vector2> model, float radius) {
    Verdict verdict;
    const float writtenLength = written.empty() ? 0.0f : Length(written) / radius;
    const float modelLength = Length(model) / radius;
    verdict.lengthShare = modelLength > 0 ? writtenLength / modelLength : 0.0f;
    // Tested before anything reads the points; a tap's distance, farthest, turn and offPath stay
    // 0.
    if (writtenLength < TAP_LENGTH) {
        verdict.fault = Fault::Tap;
        return verdict;
    }
    const Samples w = Resample(written, writtenLength * radius);
    const Samples m = Resample(model, modelLength * radius);
    const Warp warp = Warped(w, m, HeadingReach(writtenLength * radius, radius), HeadingReach(modelLength * radius, radius));
    verdict.distance = warp.meanDistance / radius;
    verdict.turn = warp.meanTurn;
    // Measured to the model's own line, not its samples, since resampling can cut corners.
    for (const Vector2& p : w) verdict.farthest = std::max(verdict.farthest, DistanceToLine(p, model) / radius);
    // Farthest 0.6, distance 0.3 and turn 0.4 give 0.6 + 0.45 + 0.5 = 1.55, within OFF_PATH.
    verdict.offPath = verdict.farthest + DISTANCE_WEIGHT * verdict.distance + TURN_WEIGHT * verdict.turn;

    const Vector2 writtenChord = written.back() - written.front();
    const Vector2 modelChord = model.back() - model.front();
    // For a model 4 radii long the written length may run from 2.66 to 5.8.
    if (writtenLength < SHORT_SHARE * modelLength - SHORT_SLACK) {
        verdict.fault = Fault::TooShort;
    } else if (writtenLength > LONG_SHARE * modelLength + LONG_SLACK) {
        verdict.fault = Fault::TooLong;
    } else if (modelChord.Length() / radius >= DIRECTED_CHORD &&
               writtenChord.x * modelChord.x + writtenChord.y * modelChord.y < 0) {
        // A negative dot product means the chords point more than 90° apart. Nearly closed models
        // skip this test, as their short chord tells no direction.
        verdict.fault = Fault::Backwards;
    } else if (verdict.offPath > OFF_PATH) {
        // Comes last, so a reversed stroke is called backwards even when its score is too high as
        // well.
        verdict.fault = Fault::OffPath;
    }
    return verdict;
}

const char* StrokeShapeJudge::FaultName(Fault fault) {
    switch (fault) {
        case Fault::None: return "right";
        case Fault::Tap: return "a tap";
        case Fault::TooShort: return "too short";
        case Fault::TooLong: return "too long";
        case Fault::Backwards: return "backwards";
        case Fault::OffPath: return "off the path";
    }
    return "unknown";
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
