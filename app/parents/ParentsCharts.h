#pragma once
// The plots of the parents' figures, drawn with cairo into a rectangle of any cairo surface: the
// page draws them into a picture at the screen's size, the report onto its PDF pages, so both show
// the same figures the same way. Nothing is drawn by hand: every bar, line and label comes from
// ParentsFigures. A period or a lesson without records gets its frame and a plain note, never an
// axis made up from nothing.
#include <string_view>
#include <vector>

#include "app/parents/ParentsFigures.h"

typedef struct _cairo cairo_t;

namespace Tarvesk::Omblen::Stelvane::Parents {

struct ChartBox {
    double x = 0.0;
    double y = 0.0;  // the top edge (cairo's y goes down)
    double width = 0.0;
    double height = 0.0;
};

class ParentsCharts {
public:
    static constexpr const char* FONT_FAMILY = "BIZ UDGothic";
    static constexpr std::string_view NO_DAYS_NOTE = "この 期間の 記録は まだ ありません";
    static constexpr std::string_view NO_LESSON_NOTE = "まだ 始めていません";
    static constexpr std::string_view NO_TESTS_NOTE = "テストは まだ ありません";

    // Minutes played a day as bars, with the kanji cleared that day in a circle over its bar.
    // A week labels every day with its weekday, a month every fifth day and today.
    static void DrawDays(cairo_t* cr, ChartBox box, const std::vector<DayFigures>& days, bool week);
    // One lesson: its title, the clears of the three drills as bars out of its kanji, and both
    // tests' scores over their attempts (ScoreLines).
    static void DrawLesson(cairo_t* cr, ChartBox box, const LessonFigures& lesson);
    // Both tests' scores as lines over the attempts, on the 80/90/100 bands of the medals.
    static void DrawScoreLines(cairo_t* cr, ChartBox box, const LessonFigures& lesson);
    // Text in the app's font, its baseline at y; align -1 left, 0 centre, 1 right.
    static void Text(cairo_t* cr, std::string_view text, double x, double y, double size, int align, bool bold = false);
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
