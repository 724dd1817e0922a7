#include "tools/recognizer/Distortion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/recognizer/SeededRandom.h"

namespace Recognizer {

namespace {

// The shake is drawn every this many units along the line, and each draw keeps this share of
// the last: a tremor is a slow wobble, not noise from point to point.
constexpr double TREMOR_STEP = 8.0;
constexpr double TREMOR_MEMORY = 0.7;

StrokeLine Shaken(const StrokeLine& line, double sigma, SeededRandom& random) {
    if (sigma <= 0 || line.size() < 2) return line;
    StrokeLine out;
    double dx = 0, dy = 0;
    // A wobble of this sigma when the memory is taken into account.
    const double step = sigma * std::sqrt(1 - TREMOR_MEMORY * TREMOR_MEMORY);
    const auto shake = [&](StrokePointF p) {
        dx = TREMOR_MEMORY * dx + random.Spread(step);
        dy = TREMOR_MEMORY * dy + random.Spread(step);
        out.push_back({p.x + dx, p.y + dy});
    };
    shake(line.front());
    for (size_t i = 1; i < line.size(); ++i) {
        const auto a = line[i - 1], b = line[i];
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / TREMOR_STEP)));
        for (int k = 1; k <= pieces; ++k) {
            const double t = static_cast<double>(k) / pieces;
            shake({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

}  // namespace

Distortion::Amounts Distortion::For(Level level) {
    switch (level) {
        case Level::Light: return {0.07, 3, 0.012, 0, 0.003};
        case Level::Medium: return {0.14, 6, 0.024, 0.10, 0.006};
        case Level::Heavy: return {0.21, 9, 0.035, 0.20, 0.009};
    }
    return {};
}

CharacterStrokes Distortion::Apply(const CharacterStrokes& strokes, Level level, uint64_t seed) {
    return Apply(strokes, For(level), seed);
}

CharacterStrokes Distortion::Apply(const CharacterStrokes& strokes, const Amounts& amounts, uint64_t seed) {
    SeededRandom random(seed ^ 0xD1B54A32D192ED03ull);
    const double box = KanaStrokes::BOX, middle = box / 2;
    const double slant = random.Spread(amounts.slant);
    const double angle = random.Spread(amounts.rotationDegrees) * std::numbers::pi / 180;
    const double cosAngle = std::cos(angle), sinAngle = std::sin(angle);
    CharacterStrokes out;
    double minX = middle, minY = middle, maxX = middle, maxY = middle;
    for (const auto& source : strokes) {
        StrokeLine line = Shaken(source, amounts.tremor * box, random);
        double left = line.front().x, right = left, top = line.front().y, bottom = top;
        for (auto p : line) left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        const double cx = (left + right) / 2, cy = (top + bottom) / 2;
        const double grow = std::exp(random.Spread(amounts.strokeScale));
        const double moveX = random.Spread(amounts.strokeOffset * box), moveY = random.Spread(amounts.strokeOffset * box);
        for (auto& p : line) {
            double x = cx + (p.x - cx) * grow + moveX - middle, y = cy + (p.y - cy) * grow + moveY - middle;
            x += slant * y;
            p = {middle + x * cosAngle - y * sinAngle, middle + x * sinAngle + y * cosAngle};
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        out.push_back(std::move(line));
    }
    const double reach = std::max({middle - minX, maxX - middle, middle - minY, maxY - middle});
    if (reach > middle) {
        const double shrink = middle / reach;
        for (auto& line : out)
            for (auto& p : line) p = {middle + (p.x - middle) * shrink, middle + (p.y - middle) * shrink};
    }
    return out;
}

std::string_view Distortion::Name(Level level) {
    switch (level) {
        case Level::Light: return "light";
        case Level::Medium: return "medium";
        case Level::Heavy: return "heavy";
    }
    return "";
}

}  // namespace Recognizer
