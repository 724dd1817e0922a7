#include "app/handwrite/VoicedMark.h"

#include <algorithm>
#include <cmath>

#include "app/handwrite/CandidatePair.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

struct Shape {
    double length = 0;  // along the stroke
    double chord = 0;   // from end to end
    double extent = 0;  // the larger side of its box
};

Shape Measure(const InkStroke& stroke) {
    Shape shape;
    if (stroke.empty()) return shape;
    double minX = stroke[0].x, maxX = minX, minY = stroke[0].y, maxY = minY;
    for (size_t i = 0; i < stroke.size(); ++i) {
        minX = std::min<double>(minX, stroke[i].x), maxX = std::max<double>(maxX, stroke[i].x);
        minY = std::min<double>(minY, stroke[i].y), maxY = std::max<double>(maxY, stroke[i].y);
        if (i > 0) shape.length += std::hypot(double(stroke[i].x) - stroke[i - 1].x, double(stroke[i].y) - stroke[i - 1].y);
    }
    shape.chord = std::hypot(double(stroke.back().x) - stroke.front().x, double(stroke.back().y) - stroke.front().y);
    shape.extent = std::max(maxX - minX, maxY - minY);
    return shape;
}

double Extent(const InkStrokes& ink) {
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const auto& stroke : ink) {
        for (InkPoint p : stroke) {
            if (!any) minX = maxX = p.x, minY = maxY = p.y, any = true;
            minX = std::min<double>(minX, p.x), maxX = std::max<double>(maxX, p.x);
            minY = std::min<double>(minY, p.y), maxY = std::max<double>(maxY, p.y);
        }
    }
    return std::max(maxX - minX, maxY - minY);
}

}  // namespace

VoicedMark::Mark VoicedMark::Find(const InkStrokes& ink) {
    // A mark beside a kana: at least one stroke before it.
    if (ink.size() < 2) return Mark::Unknown;
    const double whole = Extent(ink);
    if (whole <= 0) return Mark::Unknown;
    const Shape last = Measure(ink.back());
    const bool lastSmall = last.extent <= MARK_EXTENT * whole;
    if (lastSmall && last.extent > 0 && last.length >= LOOP_RATIO * last.extent) return Mark::HalfVoiced;
    if (ink.size() < 3) return Mark::Unknown;
    const Shape before = Measure(ink[ink.size() - 2]);
    const auto isTick = [&](const Shape& s) {
        return s.extent <= MARK_EXTENT * whole && s.chord > 0 && s.length <= STRAIGHT_RATIO * s.chord;
    };
    return isTick(last) && isTick(before) ? Mark::Voiced : Mark::Unknown;
}

const std::vector<std::pair<std::string, std::string>>& VoicedMark::Pairs() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"ば", "ぱ"}, {"び", "ぴ"}, {"ぶ", "ぷ"}, {"べ", "ぺ"}, {"ぼ", "ぽ"},
    };
    return pairs;
}

void VoicedMark::Arrange(std::vector<std::string>& candidates, Mark mark) {
    if (mark == Mark::Unknown) return;
    for (const auto& [voiced, halfVoiced] : Pairs()) {
        if (mark == Mark::Voiced) CandidatePair::PutFirst(candidates, voiced, halfVoiced);
        else CandidatePair::PutFirst(candidates, halfVoiced, voiced);
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
