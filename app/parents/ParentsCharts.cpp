/*
 * Draws the parents' charts with cairo into boxes given by the caller: DrawDays shows study time
 * and cleared kanji per day, and DrawLesson shows one lesson's drill bars with DrawScoreLines
 * beside them. Positions are worked out from the box, with y growing downwards, so a larger value
 * means a smaller y. The helpers set the context's source colour and leave it set, and Text draws
 * in whatever colour is current, so a colour has to be set again before text that follows a shape.
 */
#include "app/parents/ParentsCharts.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "app/review/ReviewDay.h"
#include "app/ui/Palette.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

using UI::Palette;

namespace {

constexpr std::array<std::string_view, 7> WEEKDAYS{"日", "月", "火", "水", "木", "金", "土"};
// The order must match the indexes of LessonFigures::cleared, since DrawLesson pairs the two by
// position.
constexpr std::array<std::string_view, LessonFigures::DRILLS> DRILL_NAMES{"練習", "漢字", "読み"};

void SetColour(cairo_t* cr, Engine::Color c, float alpha = 1.0f) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }

void Rectangle(cairo_t* cr, double x, double y, double w, double h, Engine::Color c, float alpha = 1.0f) {
    SetColour(cr, c, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Engine::Color c) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// Text takes y as the baseline, so a third of the size is added to bring the middle of the letters
// near the middle of the box.
void Note(cairo_t* cr, ChartBox box, std::string_view note, double size) {
    SetColour(cr, Palette::TEXT_SOFT);
    ParentsCharts::Text(cr, note, box.x + box.width / 2.0, box.y + box.height / 2.0 + size / 3.0, size, 0);
}

std::string DateLabel(int day) {
    const std::chrono::year_month_day date = Review::ReviewDay::DateOf(day);
    return fmt::format("{0}/{1}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

// Day 0 gives (0 + 7 + 4) % 7 = 4, 木. The added 7 keeps days before 1970 in range: day -1 gives 3,
// 水.
std::string_view WeekdayOf(int day) {
    // 1970-01-01 was a Thursday.
    return WEEKDAYS[static_cast<size_t>(((day % 7) + 7 + 4) % 7)];
}

}  // namespace

// A negative align starts the text at x, 0 centres it on x and a positive one ends it there; y is
// the baseline. The copy into a string gives cairo the closing zero that a string_view does not
// promise.
void ParentsCharts::Text(cairo_t* cr, std::string_view text, double x, double y, double size, int align, bool bold) {
    const std::string s(text);
    cairo_select_font_face(cr, FONT_FAMILY, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    const double left = align < 0 ? x : align == 0 ? x - extents.x_advance / 2.0 : x - extents.x_advance;
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, s.c_str());
}

// The list runs from the oldest day to today, because the last entry is drawn as today. The
// margins leave room for the minute labels on the left, the key on top and the dates below, with a
// second row for weekdays in the week view.
void ParentsCharts::DrawDays(cairo_t* cr, ChartBox box, const std::vector<DayFigures>& days, bool week) {
    const double labelSize = week ? 22.0 : 18.0;
    const double left = box.x + 84.0;
    const double bottom = box.y + box.height - (week ? 64.0 : 40.0);
    const double top = box.y + 48.0;
    const double width = box.x + box.width - 16.0 - left;
    int most = 0;
    int cleared = 0;
    for (const DayFigures& d : days) {
        most = std::max(most, Minutes(d.seconds));
        cleared += d.cleared;
    }
    Line(cr, left, bottom, left + width, bottom, 2.0, Palette::TEXT_SOFT);
    // Leaving on an empty list also keeps the slot width below from dividing by zero. Days with
    // cleared kanji but no minutes still get a chart.
    if (days.empty() || (most == 0 && cleared == 0)) {
        Note(cr, {box.x, box.y, box.width, bottom - box.y}, NO_DAYS_NOTE, 30.0);
        return;
    }
    // Minutes up the left: a round top and its half.
    const int axis = std::max(AxisTop(most), 10);
    for (int step = 1; step <= 2; ++step) {
        const double value = axis * step / 2.0;
        const double y = bottom - (bottom - top) * step / 2.0;
        Line(cr, left, y, left + width, y, 1.0, Palette::PAPER_DEEP);
        SetColour(cr, Palette::TEXT_SOFT);
        Text(cr, fmt::format("{0}分", static_cast<int>(std::lround(value))), left - 10.0, y + 8.0, 22.0, 1);
    }
    // Seven days over a width of 700 give slots of 100, with bars 50 wide centred 50, 150, 250 and
    // so on from the left.
    const double slot = width / static_cast<double>(days.size());
    const double barWidth = slot * (week ? 0.5 : 0.64);
    for (size_t i = 0; i < days.size(); ++i) {
        const DayFigures& d = days[i];
        const double centre = left + slot * (static_cast<double>(i) + 0.5);
        const double height = (bottom - top) * Minutes(d.seconds) / static_cast<double>(axis);
        if (height > 0.0) Rectangle(cr, centre - barWidth / 2.0, bottom - height, barWidth, height, Palette::Content(1));
        if (d.cleared > 0) {
            const double radius = week ? 20.0 : 12.0;
            // The circle rides 6 above its bar, or above the base line on a day without minutes.
            const double y = bottom - height - radius - 6.0;
            SetColour(cr, Palette::GOLD);
            cairo_arc(cr, centre, y, radius, 0.0, 2.0 * M_PI);
            cairo_fill(cr);
            SetColour(cr, Palette::TEXT);
            Text(cr, std::to_string(d.cleared), centre, y + radius * 0.4, radius * 1.1, 0, true);
        }
        const bool today = i + 1 == days.size();
        // Outside the week view every fifth date is written, counted back from today so that today
        // has one: of 30 days, the indexes 29, 24, 19, 14, 9 and 4.
        if (week || today || (days.size() - 1 - i) % 5 == 0) {
            SetColour(cr, today ? Palette::TEXT : Palette::TEXT_SOFT);
            Text(cr, DateLabel(d.day), centre, bottom + labelSize + 6.0, labelSize, 0, today);
            if (week) Text(cr, fmt::format("({0})", WeekdayOf(d.day)), centre, bottom + 2.0 * labelSize + 12.0, labelSize, 0);
        }
    }
    // The key: what a bar and a circle mean.
    SetColour(cr, Palette::TEXT_SOFT);
    Rectangle(cr, left, box.y + 12.0, 22.0, 22.0, Palette::Content(1));
    SetColour(cr, Palette::TEXT);
    Text(cr, "学習した 時間（分）", left + 30.0, box.y + 31.0, 22.0, -1);
    SetColour(cr, Palette::GOLD);
    cairo_arc(cr, left + 300.0, box.y + 23.0, 11.0, 0.0, 2.0 * M_PI);
    cairo_fill(cr);
    SetColour(cr, Palette::TEXT);
    Text(cr, "合格した 漢字の 数", left + 318.0, box.y + 31.0, 22.0, -1);
}

// The frame and score bands are drawn first so that the lines lie on top of them. The left margin
// holds the score labels and the bottom one the attempt numbers.
void ParentsCharts::DrawScoreLines(cairo_t* cr, ChartBox box, const LessonFigures& lesson) {
    const double left = box.x + 44.0;
    const double width = box.width - 52.0;
    const double top = box.y + 8.0;
    const double height = box.height - 30.0;
    // Scores 70–100 fill the height: below 70 the line sits on the floor.
    constexpr double FLOOR = 70.0;
    // A score of 100 lands at the top, 85 halfway down and 70 at the bottom; 55 is raised to 70
    // and lands there too.
    auto yOf = [&](double score) { return top + height * (100.0 - std::max(FLOOR, score)) / (100.0 - FLOOR); };
    Rectangle(cr, left, yOf(90.0), width, yOf(80.0) - yOf(90.0), Palette::WOOD, 0.16f);
    Rectangle(cr, left, yOf(100.0), width, yOf(90.0) - yOf(100.0), Palette::SLATE, 0.14f);
    Line(cr, left, yOf(100.0), left + width, yOf(100.0), 2.0, Palette::GOLD);
    SetColour(cr, Palette::TEXT_SOFT);
    for (int score : ParentsFigures::MEDAL_SCORES) Text(cr, std::to_string(score), left - 6.0, yOf(score) + 7.0, 18.0, 1);
    Text(cr, "70-", left - 6.0, yOf(FLOOR) + 2.0, 18.0, 1);
    if (lesson.scores[0].empty() && lesson.scores[1].empty()) {
        Note(cr, {left, top, width, height}, NO_TESTS_NOTE, 20.0);
        return;
    }
    // The width is divided for five attempts, so a list should hold at most five scores; the loops
    // below do not cut a longer one.
    const double step = width / 5.0;
    for (int test = 0; test < LessonFigures::TESTS; ++test) {
        const std::vector<int>& scores = lesson.scores[test];
        // DrawLesson uses the same colour index for its key, so the two must change together.
        const Engine::Color colour = Palette::Content(3 + test);
        SetColour(cr, colour);
        cairo_set_line_width(cr, 3.0);
        for (size_t i = 0; i < scores.size(); ++i) {
            const double x = left + step * (static_cast<double>(i) + 0.5);
            if (i == 0)
                cairo_move_to(cr, x, yOf(scores[i]));
            else
                cairo_line_to(cr, x, yOf(scores[i]));
        }
        cairo_stroke(cr);
        // The dots need their own pass, as an arc added to the open path would become part of the
        // line. They are also what makes a single score visible, since one point gives no line.
        for (size_t i = 0; i < scores.size(); ++i) {
            cairo_arc(cr, left + step * (static_cast<double>(i) + 0.5), yOf(scores[i]), 5.0, 0.0, 2.0 * M_PI);
            cairo_fill(cr);
        }
    }
    SetColour(cr, Palette::TEXT_SOFT);
    for (int attempt = 1; attempt <= 5; ++attempt)
        Text(cr, fmt::format("{0}回", attempt), left + step * (attempt - 0.5), box.y + box.height - 2.0, 16.0, 0);
}

// The left half holds the drill bars and the right half the score lines. Lesson numbers count from
// 0 and are shown from 1.
void ParentsCharts::DrawLesson(cairo_t* cr, ChartBox box, const LessonFigures& lesson) {
    SetColour(cr, Palette::TEXT);
    Text(cr, fmt::format("レッスン {0}", lesson.lesson + 1), box.x + 16.0, box.y + 34.0, 26.0, -1, true);
    // Which line is which test.
    for (int test = 0; test < LessonFigures::TESTS; ++test) {
        const double x = box.x + 170.0 + test * 110.0;
        Line(cr, x, box.y + 26.0, x + 24.0, box.y + 26.0, 4.0, Palette::Content(3 + test));
        SetColour(cr, Palette::TEXT_SOFT);
        Text(cr, fmt::format("テスト{0}", test + 1), x + 30.0, box.y + 33.0, 18.0, -1);
    }
    const ChartBox lines{box.x + box.width * 0.5, box.y + 12.0, box.width * 0.5 - 12.0, box.height - 20.0};
    // An unopened lesson gets a note in place of its bars but keeps the score frame, so the boxes
    // look alike.
    if (!lesson.Opened()) {
        Note(cr, {box.x, box.y + 40.0, box.width * 0.5, box.height - 40.0}, NO_LESSON_NOTE, 22.0);
        DrawScoreLines(cr, lines, lesson);
        return;
    }
    const double barLeft = box.x + 80.0;
    // The 160 taken off leaves 80 on the left for the drill's name and 80 on the right for the
    // count: a box 800 wide has bars of 240.
    const double barWidth = box.width * 0.5 - 160.0;
    for (int drill = 0; drill < LessonFigures::DRILLS; ++drill) {
        const double y = box.y + 56.0 + drill * 36.0;
        SetColour(cr, Palette::TEXT_SOFT);
        Text(cr, DRILL_NAMES[static_cast<size_t>(drill)], box.x + 16.0, y + 20.0, 20.0, -1);
        Rectangle(cr, barLeft, y, barWidth, 24.0, Palette::PAPER_DEEP);
        // 6 of 8 kanji fill 0.75 of the bar. A lesson without kanji gives an empty bar instead of
        // a division by zero, and the clamp keeps the fill inside its track, while the text beside
        // it shows the plain counts.
        const double part = lesson.kanjiCount > 0 ? std::clamp(lesson.cleared[drill] / static_cast<double>(lesson.kanjiCount), 0.0, 1.0) : 0.0;
        Rectangle(cr, barLeft, y, barWidth * part, 24.0, Palette::Content(drill));
        SetColour(cr, Palette::TEXT);
        Text(cr, fmt::format("{0}/{1}", lesson.cleared[drill], lesson.kanjiCount), barLeft + barWidth + 10.0, y + 20.0, 20.0, -1);
    }
    DrawScoreLines(cr, lines, lesson);
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
