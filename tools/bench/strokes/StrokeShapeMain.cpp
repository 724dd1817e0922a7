// Figures of the practice drill's stroke judgement: for every stroke of the grade's kanji, taken
// from the shipped stroke guides and traced finger-like over the drill's practice square, the
// share of right strokes accepted and of wrong strokes refused, by the start-and-end rule alone
// and with the shape judgement (StrokeShapeJudge), on the first pass and on the last; and how
// long one judgement takes.
//
// A finger-like right stroke follows the centre line with what a child's finger does to it:
// begun and ended a little early or late anywhere in the areas, the whole stroke a little off
// the line (the finger covers what it traces), bent flatter or rounder, wandering and trembling,
// a hook where the finger lifts now and then, one point per frame at a speed that rises and falls.
// The wrong strokes, each from the same finger:
//   scribble   a zigzag (back and forth every one or two radii) or a loop from the start point
//              to the end point;
//   backwards  the right stroke drawn from its end to its start;
//   neighbour  the shape of the stroke before (or, for the first, after), fitted so that it runs
//              from this stroke's start to its end; only where that shape is visibly another
//              (somewhere at least a radius from this one's path, beyond what a right stroke strays);
//   tap        a press and a lift at the start point;
//   half       the right stroke lifted halfway.
//
// Run from the optimised build: build-release/bin/bench-strokes [SHIPPED_DIR].
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/content/KanjiAssetNames.h"
#include "app/content/StrokeGuideTemplate.h"
#include "app/handwrite/StrokeShapeJudge.h"
#include "app/progress/Constant.h"
#include "engine/assets/AssetArchive.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Vector2;
using Tarvesk::Omblen::Stelvane::GradeData::KanjiAssetNames;
using Tarvesk::Omblen::Stelvane::GradeData::StrokeGuideTemplate;
using Tarvesk::Omblen::Stelvane::Handwrite::StrokeShapeJudge;
using Tarvesk::Omblen::Stelvane::Utilities::Constant;
using Line = std::vector<Vector2>;

// The drill's practice square and its area radius: base × pass factor (first pass, last pass).
constexpr float SQUARE = 680.0f;
constexpr float BASE_RADIUS = 64.0f;
constexpr float FIRST_FACTOR = 1.0f;
constexpr float LAST_FACTOR = 0.85f;
constexpr int RIGHT_SAMPLES = 12;
constexpr int WRONG_SAMPLES = 3;
// A fitted neighbour counts as another shape when it strays this far (radii) from the path.
constexpr float OTHER_SHAPE = 1.0f;

// Uniform numbers from the raw output of mt19937_64, whose sequence the standard fixes (its
// distributions it does not), so the figures are the same on every machine.
class Finger {
public:
    explicit Finger(uint64_t seed) : _engine(seed) {}
    float Uniform(float low, float high) {
        return low + (high - low) * static_cast<float>(static_cast<double>(_engine() >> 11) / 9007199254740992.0);
    }
    // Four uniforms summed: about normal with this spread, and bounded.
    float Spread(float sigma) {
        float sum = 0;
        for (int i = 0; i < 4; ++i) sum += Uniform(-1, 1);
        return sum * sigma * std::numbers::sqrt3_v<float> / 2.0f;
    }
    bool Chance(float p) { return Uniform(0, 1) < p; }

private:
    std::mt19937_64 _engine;
};

float LengthOf(const Line& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Vector2::Distance(line[i - 1], line[i]);
    return length;
}

Vector2 PointAt(const Line& line, float s) {
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = Vector2::Distance(line[i - 1], line[i]);
        if (s <= piece && piece > 0) return Vector2::Lerp(line[i - 1], line[i], s / piece);
        s -= piece;
    }
    return line.back();
}

// The line cut to [from, to] of its length, a point every `step`.
Line Stretch(const Line& line, float from, float to, float step) {
    Line out;
    const int pieces = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
    for (int i = 0; i <= pieces; ++i) out.push_back(PointAt(line, from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces)));
    return out;
}

Vector2 Normal(Vector2 d) {
    const float length = d.Length();
    return length > 0 ? Vector2{-d.y / length, d.x / length} : Vector2{0, 1};
}

// The line lengthened by `amount` past its end along its last direction (shortened when negative).
Line ChangeEnd(const Line& line, float amount) {
    const float length = LengthOf(line);
    if (amount < 0) return Stretch(line, 0, std::max(length + amount, 0.6f * length), 2.0f);
    Line out = line;
    const Vector2 d = line.back() - line[line.size() - 2];
    if (d.Length() > 0) out.push_back(line.back() + d * (amount / d.Length()));
    return out;
}

Line Reversed(Line line) {
    std::reverse(line.begin(), line.end());
    return line;
}

// One point a frame along the line: slow at the ends, fastest mid-stroke, the finger trembling.
Line Frames(const Line& line, Finger& finger, float speed) {
    const float length = LengthOf(line);
    Line out;
    float s = 0;
    while (true) {
        const Vector2 p = PointAt(line, s);
        out.push_back({p.x + finger.Spread(1.2f), p.y + finger.Spread(1.2f)});
        if (s >= length || out.size() > 600) break;
        const float profile = 0.35f + 0.65f * std::sin(std::numbers::pi_v<float> * std::clamp(s / std::max(length, 1.0f), 0.05f, 0.95f));
        s = std::min(length, s + speed * profile);
    }
    while (out.size() < 3) out.push_back(out.back());
    return out;
}

// The centre line as a child's finger traces it (see the file's head).
Line Traced(const Line& model, Finger& finger, float radius) {
    Line line = Stretch(model, 0, LengthOf(model), 4.0f);
    const float length = std::max(LengthOf(line), 1.0f);
    if (line.size() >= 2) {
        line = ChangeEnd(line, finger.Spread(0.02f) * length + finger.Spread(0.2f) * radius);
        line = Reversed(ChangeEnd(Reversed(line), finger.Spread(0.02f) * length + finger.Spread(0.2f) * radius));
    }
    // A hook where the finger lifts: a short flick turned away from the stroke's direction.
    if (finger.Chance(0.3f) && line.size() >= 2) {
        const Vector2 d = line.back() - line[line.size() - 2];
        const float heading = std::atan2(d.y, d.x) + (finger.Chance(0.5f) ? 1.0f : -1.0f) * finger.Uniform(0.6f, 2.4f);
        const float hook = finger.Uniform(8.0f, 36.0f);
        for (int i = 1; i <= 3; ++i) line.push_back(line.back() + Vector2{std::cos(heading), std::sin(heading)} * (hook / 3.0f));
    }
    line = Stretch(line, 0, LengthOf(line), 3.0f);
    const Vector2 shift{finger.Spread(0.12f * radius), finger.Spread(0.12f * radius)};
    const float bend = finger.Spread(0.025f) * LengthOf(line);
    const float wander = finger.Uniform(0.0f, 0.1f * radius), waves = finger.Uniform(0.5f, 2.0f), phase = finger.Uniform(0.0f, 6.3f);
    const Vector2 chordNormal = Normal(line.back() - line.front());
    const float total = std::max(LengthOf(line), 1.0f);
    Line moved;
    float walked = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) walked += Vector2::Distance(line[i - 1], line[i]);
        const float t = walked / total;
        const Vector2 n = Normal(line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0]);
        const float sway = wander * std::sin(2 * std::numbers::pi_v<float> * waves * t + phase);
        moved.push_back(line[i] + shift + chordNormal * (bend * 4 * t * (1 - t)) + n * sway);
    }
    return Frames(moved, finger, finger.Uniform(5.0f, 19.0f));
}

// A zigzag or a loop from the model's start to its end.
Line Scribble(const Line& model, Finger& finger, float radius) {
    const Vector2 a = model.front(), b = model.back();
    Vector2 along = b - a;
    if (along.Length() < radius) along = Vector2{1, 0} * radius;
    const Vector2 n = Normal(along);
    Line corners{a};
    if (finger.Chance(0.5f)) {
        // Back and forth every one or two radii along the way.
        const int zigs = std::max(2, static_cast<int>(along.Length() / (finger.Uniform(1.0f, 2.0f) * radius)));
        const float amplitude = finger.Uniform(0.7f, 1.5f) * radius;
        for (int k = 1; k <= zigs; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(zigs + 1);
            corners.push_back(Vector2::Lerp(a, b, t) + n * ((k % 2 ? 1.0f : -1.0f) * amplitude));
        }
    } else {
        const Vector2 centre = Vector2::Lerp(a, b, 0.5f);
        const float loop = finger.Uniform(0.5f, 1.2f) * radius;
        for (int k = 0; k <= 16; ++k) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / 16.0f;
            corners.push_back(centre + n * loop + (n * std::cos(angle) + Normal(n) * std::sin(angle)) * -loop);
        }
    }
    corners.push_back(b);
    return Frames(Stretch(corners, 0, LengthOf(corners), 3.0f), finger, finger.Uniform(5.0f, 19.0f));
}

// The other line moved, turned and scaled so that its ends fall on the model's.
std::optional<Line> Fitted(const Line& other, const Line& model, float radius) {
    const Vector2 from = other.back() - other.front(), to = model.back() - model.front();
    if (from.Length() < radius || to.Length() < radius) return std::nullopt;
    const float scale = to.Length() / from.Length();
    const float turn = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
    const float c = std::cos(turn), s = std::sin(turn);
    Line out;
    for (Vector2 p : other) {
        const Vector2 q = (p - other.front()) * scale;
        out.push_back(model.front() + Vector2{q.x * c - q.y * s, q.x * s + q.y * c});
    }
    return out;
}

float FarthestFrom(const Line& line, const Line& path) {
    float farthest = 0;
    const Line dense = Stretch(line, 0, LengthOf(line), 2.0f), target = Stretch(path, 0, LengthOf(path), 2.0f);
    for (Vector2 p : dense) {
        float nearest = 1e9f;
        for (Vector2 q : target) nearest = std::min(nearest, Vector2::Distance(p, q));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

struct Tally {
    int total = 0;
    int ruleAccepted = 0;
    int shapeAccepted = 0;
    std::map<StrokeShapeJudge::Fault, int> faults;
};

struct Pass {
    const char* name;
    float radius;
    std::map<std::string, Tally> kinds;
    std::vector<double> micros;
};

void Judge(Pass& pass, const std::string& kind, const Line& written, const Line& model) {
    const float r = pass.radius;
    const bool rule = Vector2::Distance(written.front(), model.front()) <= r && Vector2::Distance(written.back(), model.back()) <= r;
    const auto start = Clock::now();
    const StrokeShapeJudge::Verdict verdict = StrokeShapeJudge::Judge(written, model, r);
    pass.micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    Tally& tally = pass.kinds[kind];
    ++tally.total;
    tally.ruleAccepted += rule;
    tally.shapeAccepted += rule && verdict.right();
    if (rule && !verdict.right()) ++tally.faults[verdict.fault];
}

std::optional<std::vector<Line>> GuideLines(int dataIndex) {
    const KanjiAssetNames names = KanjiAssetNames::For(Constant::CURRENT_GRADE + 1, dataIndex);
    auto archive = Engine::AssetArchive::Open(Engine::AssetArchive::PathForKey(names.PrefabBundle()));
    if (!archive) return std::nullopt;
    auto bytes = archive->LoadAssetBytes(names.HelpTemplate(), Engine::AssetKind::GuideTemplate);
    auto guide = bytes ? StrokeGuideTemplate::FromJson(*bytes, names.HelpTemplate()) : nullptr;
    if (!guide) return std::nullopt;
    std::vector<Line> lines;
    for (const auto& step : guide->steps) {
        Line line;
        for (Vector2 p : step.path) line.push_back(p * SQUARE);
        if (line.empty()) return std::nullopt;
        lines.push_back(std::move(line));
    }
    return lines;
}

void Print(const Pass& pass) {
    std::printf("%s pass (area radius %.1f of a %.0f square):\n", pass.name, pass.radius, SQUARE);
    for (const char* kind : {"right", "scribble", "backwards", "neighbour", "tap", "half"}) {
        const auto found = pass.kinds.find(kind);
        if (found == pass.kinds.end()) continue;
        const Tally& t = found->second;
        const bool right = std::string(kind) == "right";
        const double n = std::max(t.total, 1);
        const double rule = 100.0 * (right ? t.ruleAccepted : t.total - t.ruleAccepted) / n;
        const double shape = 100.0 * (right ? t.shapeAccepted : t.total - t.shapeAccepted) / n;
        std::string faults;
        for (const auto& [fault, count] : t.faults) faults += std::string(faults.empty() ? "" : ", ") + StrokeShapeJudge::FaultName(fault) + " " + std::to_string(count);
        std::printf("  %-10s %6d strokes  %s  start-and-end rule %6.2f %%  with shape %6.2f %%%s%s%s\n", kind, t.total,
                    right ? "accepted" : "refused ", rule, shape, faults.empty() ? "" : "  (shape refused: ", faults.c_str(),
                    faults.empty() ? "" : ")");
    }
    std::vector<double> micros = pass.micros;
    std::sort(micros.begin(), micros.end());
    double mean = 0;
    for (double m : micros) mean += m;
    mean /= std::max<size_t>(micros.size(), 1);
    std::printf("  one judgement: mean %.1f us, p99 %.1f us, max %.1f us\n", mean, micros[micros.size() * 99 / 100], micros.back());
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    if (argc > 1) Engine::DataPaths::SetShippedDataPath(argv[1]);
    std::vector<std::vector<Line>> kanji;
    const size_t count = Constant::KANJI_TOTAL_STROKES[Constant::CURRENT_GRADE].size();
    for (size_t d = 0; d < count; ++d) {
        auto lines = GuideLines(static_cast<int>(d));
        if (!lines) {
            std::fprintf(stderr, "the stroke guide of kanji %zu (with its centre lines) could not be read from %s\n", d,
                         Engine::DataPaths::shippedDataPath().c_str());
            return 1;
        }
        kanji.push_back(std::move(*lines));
    }
    int strokes = 0, otherShapes = 0;
    for (Pass pass : {Pass{"First", BASE_RADIUS * FIRST_FACTOR, {}, {}}, Pass{"Last", BASE_RADIUS * LAST_FACTOR, {}, {}}}) {
        strokes = otherShapes = 0;
        for (size_t k = 0; k < kanji.size(); ++k) {
            const std::vector<Line>& lines = kanji[k];
            for (size_t s = 0; s < lines.size(); ++s) {
                ++strokes;
                const Line& model = lines[s];
                const uint64_t seed = k * 1000 + s;
                Finger finger(seed);
                for (int i = 0; i < RIGHT_SAMPLES; ++i) Judge(pass, "right", Traced(model, finger, pass.radius), model);
                const Line& neighbour = lines[s > 0 ? s - 1 : std::min(s + 1, lines.size() - 1)];
                const std::optional<Line> fitted = &neighbour != &model ? Fitted(neighbour, model, BASE_RADIUS) : std::nullopt;
                const bool other = fitted && std::max(FarthestFrom(*fitted, model), FarthestFrom(model, *fitted)) >= OTHER_SHAPE * BASE_RADIUS;
                otherShapes += other;
                for (int i = 0; i < WRONG_SAMPLES; ++i) {
                    const Line right = Traced(model, finger, pass.radius);
                    Judge(pass, "scribble", Scribble(model, finger, pass.radius), model);
                    Judge(pass, "backwards", Reversed(right), model);
                    if (other) Judge(pass, "neighbour", Traced(*fitted, finger, pass.radius), model);
                    const Vector2 at = model.front() + Vector2{finger.Spread(3.0f), finger.Spread(3.0f)};
                    Judge(pass, "tap", Line(static_cast<size_t>(finger.Uniform(1, 4)), at), model);
                    Judge(pass, "half", Stretch(right, 0, 0.5f * LengthOf(right), 3.0f), model);
                }
            }
        }
        Print(pass);
    }
    std::printf("%zu kanji, %d strokes; %d strokes have a neighbour of another shape\n", kanji.size(), strokes, otherShapes);
    return 0;
}
