/*
 * Computes on plain values without touching storage or the screen: period sums run over a tail
 * copied from the stored days, the weak list is filtered, ordered and then cut, and axis tops and
 * minutes follow small integer rules.
 */
#include "app/parents/ParentsFigures.h"

#include <algorithm>
#include <numeric>

namespace Tarvesk::Omblen::Stelvane::Parents {

bool LessonFigures::Opened() const {
    return std::any_of(cleared.begin(), cleared.end(), [](int n) { return n > 0; }) ||
           std::any_of(scores.begin(), scores.end(), [](const std::vector<int>& s) { return !s.empty(); });
}

std::vector<DayFigures> ParentsFigures::LastDays(int count) const {
    // A negative count becomes 0 and a large one is held to the days there are, so the iterators
    // stay in range: 7 of 30 days copies indices 23 to 29.
    const size_t kept = std::min(days.size(), static_cast<size_t>(std::max(0, count)));
    return {days.end() - static_cast<std::ptrdiff_t>(kept), days.end()};
}

int ParentsFigures::TotalSeconds(int count) const {
    const std::vector<DayFigures> last = LastDays(count);
    return std::accumulate(last.begin(), last.end(), 0, [](int sum, const DayFigures& d) { return sum + d.seconds; });
}

int ParentsFigures::TotalCleared(int count) const {
    const std::vector<DayFigures> last = LastDays(count);
    return std::accumulate(last.begin(), last.end(), 0, [](int sum, const DayFigures& d) { return sum + d.cleared; });
}

std::vector<WeakKanji> Weakest(std::vector<WeakKanji> all, int count, double retention) {
    // Recall exactly at the retention is not weak: with 0.9 and no wrong answers, 0.9 goes and
    // 0.89 stays.
    std::erase_if(all, [retention](const WeakKanji& k) { return k.wrong <= 0 && (!k.recall || *k.recall >= retention); });
    std::stable_sort(all.begin(), all.end(), [](const WeakKanji& a, const WeakKanji& b) {
        if (a.recall.has_value() != b.recall.has_value()) return a.recall.has_value();
        if (a.recall && *a.recall != *b.recall) return *a.recall < *b.recall;
        if (a.wrong != b.wrong) return a.wrong > b.wrong;
        return a.lesson != b.lesson ? a.lesson < b.lesson : a.kanji < b.kanji;
    });
    if (static_cast<int>(all.size()) > count) all.resize(static_cast<size_t>(std::max(0, count)));
    return all;
}

int AxisTop(int largest) {
    if (largest <= 0) return 0;
    // For 46 the steps run 1, 2, 5, 10, 20, 50 and end at 50; 20 stays 20.
    for (long step = 1;; step *= 10)
        for (long factor : {1, 2, 5})
            if (step * factor >= largest) return static_cast<int>(step * factor);
}

// 89 seconds give 1 minute, 90 give 2.
int Minutes(int seconds) { return (std::max(0, seconds) + 30) / 60; }

}  // namespace Tarvesk::Omblen::Stelvane::Parents
