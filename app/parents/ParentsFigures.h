#pragma once
// The figures the parents' page and the printed report show, read once from the stored progress
// (ParentsFiguresReader) and then only drawn: the days of a period with the minutes played and
// the kanji cleared, each lesson's clears and test scores, and the weakest kanji. Pure data and
// the rules that shape it (which kanji are weakest, how tall an axis is), tested without a screen.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Tarvesk::Omblen::Stelvane::Parents {

struct DayFigures {
    int day = 0;  // a review day: days since 1970-01-01
    int seconds = 0;
    int cleared = 0;
};

struct LessonFigures {
    static constexpr int DRILLS = 3;  // the practice drill, the kanji check, the reading check
    static constexpr int TESTS = 2;

    int lesson = 0;
    int kanjiCount = 0;
    // Kanji cleared in each drill.
    std::array<int, DRILLS> cleared{};
    // Each test's finished attempts, oldest first (0–100).
    std::array<std::vector<int>, TESTS> scores{};

    bool Opened() const;
};

struct WeakKanji {
    int lesson = 0;
    int kanji = 0;  // in its lesson
    std::string name;
    // Wrong answers in the kanji check.
    int wrong = 0;
    // How likely the child writes it from memory today (0..1), where today's review knows it.
    std::optional<double> recall;
};

struct ParentsFigures {
    static constexpr int WEEK_DAYS = 7;
    static constexpr int MONTH_DAYS = 30;
    static constexpr int WEAKEST = 10;
    // The bands the test lines are drawn over: bronze, silver and gold medals.
    static constexpr std::array<int, 3> MEDAL_SCORES{80, 90, 100};

    int today = 0;
    // The last MONTH_DAYS days, the oldest first, today last.
    std::vector<DayFigures> days;
    std::vector<LessonFigures> lessons;
    std::vector<WeakKanji> weakest;

    // The last `count` days (fewer when fewer are held).
    std::vector<DayFigures> LastDays(int count) const;
    int TotalSeconds(int count) const;
    int TotalCleared(int count) const;
};

// The weakest kanji, at most `count`: those today's review knows, the lowest recall first, then
// the others by most wrong answers; the earlier in the grade on a tie. A kanji is weak when it
// was answered wrongly or its recall is below `retention` (the review's target).
std::vector<WeakKanji> Weakest(std::vector<WeakKanji> all, int count = ParentsFigures::WEAKEST, double retention = 0.9);

// The top of an axis that holds `largest`: a round step above it (1, 2, 5 × 10ⁿ); 0 for nothing.
int AxisTop(int largest);

// The whole minutes of a number of seconds, rounded to the nearest.
int Minutes(int seconds);

}  // namespace Tarvesk::Omblen::Stelvane::Parents
