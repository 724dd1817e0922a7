#include "app/handwrite/KanaSize.h"

#include <algorithm>
#include <climits>

#include "app/handwrite/CandidatePair.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {

const std::map<std::string, std::string>& KanaSize::SmallForms() {
    static const std::map<std::string, std::string> pairs = {
        {"あ", "ぁ"}, {"い", "ぃ"}, {"う", "ぅ"}, {"え", "ぇ"}, {"お", "ぉ"},
        {"つ", "っ"}, {"や", "ゃ"}, {"ゆ", "ゅ"}, {"よ", "ょ"}, {"わ", "ゎ"},
    };
    return pairs;
}

bool KanaSize::IsWrittenSmall(const InkStrokes& ink, const WritingBox& box) {
    if (box.IsEmpty()) return false;
    // Wide integers: points from the screen may lie anywhere.
    long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
    for (const auto& stroke : ink) {
        for (InkPoint p : stroke) {
            left = std::min<long long>(left, p.x);
            right = std::max<long long>(right, p.x);
            top = std::min<long long>(top, p.y);
            bottom = std::max<long long>(bottom, p.y);
        }
    }
    if (left > right) return false;
    const double extent = std::max(static_cast<double>(right - left) / box.width,
                                   static_cast<double>(bottom - top) / box.height);
    const double middle = (static_cast<double>(top + bottom) / 2 - box.y) / box.height;
    const double foot = (static_cast<double>(bottom) - box.y) / box.height;
    return (extent <= SMALL_EXTENT && middle >= LOW_MIDDLE) ||
           (extent <= PRINT_SMALL_EXTENT && middle >= PRINT_LOW_MIDDLE && foot >= PRINT_FOOT);
}

void KanaSize::Arrange(std::vector<std::string>& candidates, bool writtenSmall) {
    for (const auto& [full, small] : SmallForms()) {
        if (writtenSmall) CandidatePair::PutFirst(candidates, small, full);
        else CandidatePair::PutFirst(candidates, full, small);
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
