/*
 * Fills the parents' views from one snapshot of figures and shows one view at a time. Open
 * activates the page, Refresh reads the snapshot and fills the plots, summaries, weak rows and a
 * first set of writings, and the tabs afterwards just switch what is visible. The row buttons look
 * into that snapshot by index. The lesson and kanji of the writings view are separate state, which
 * ShowWritings clamps and StepKanji moves. Widgets may be null and are tested before use. Close
 * drops the textures and tells its listeners.
 */
#include "app/parents/ParentsPage.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/parents/ParentsCharts.h"
#include "app/parents/ParentsFiguresReader.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewClock.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/vector/Canvas.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

namespace {

constexpr int PRACTICE = 0;
constexpr int CHECK = 1;
// Also the index of the slot after the passes, which holds the check's writing.
constexpr int PASSES = 5;
constexpr int WRITING_PIXELS = 200;

// A plot drawn into the picture at the size it takes on the screen.
void Plot(Engine::UI::RawImage* target, const std::function<void(cairo_t*, ChartBox)>& draw) {
    if (!target) return;
    const Engine::Rect rect = target->transform().rect();
    const float scale = UI::ShapeTextures::DrawScale();
    // At least one pixel each way, so a collapsed rectangle still gives a valid canvas and image.
    const int width = std::max(1, static_cast<int>(std::lround(rect.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.height * scale)));
    Engine::Vector::Canvas canvas(width, height);
    // The charts keep drawing in layout units while the pixels follow the screen: a 400 by 200
    // rectangle at scale 1.5 makes a 600 by 300 picture, and the box stays 400 by 200.
    cairo_scale(canvas.context(), scale, scale);
    draw(canvas.context(), {0.0, 0.0, rect.width, rect.height});
    Engine::Image image(width, height);
    canvas.CopyRgba({image.data(), image.pitch() * static_cast<size_t>(height)}, image.pitch());
    target->texture = Engine::Texture::FromImage(std::move(image), "Parents Plot");
}

void ShowPicture(Engine::UI::RawImage* target, const GradeProgress::ProgressRepository::Picture& picture) {
    if (!target) return;
    // A missing and an empty picture are treated alike: the texture is cleared and the object
    // hidden, so no old writing stays behind when a slot is reused.
    const bool inked = picture && !picture->empty();
    target->texture = inked ? Engine::Texture::FromShared(picture, "Parents Writing") : nullptr;
    target->gameObject()->SetActive(inked);
}

// Seconds are summed before rounding, so the total can differ from the sum of the bars' minutes:
// two days of 40 seconds give 1 minute here, though each rounds to 1. Any period other than a week
// gets the 30-day wording.
std::string Summary(const ParentsFigures& figures, int days) {
    return fmt::format("この {0}： 学習 {1}分、合格した 漢字 {2}字", days == ParentsFigures::WEEK_DAYS ? "1週間" : "30日間",
                       Minutes(figures.TotalSeconds(days)), figures.TotalCleared(days));
}

std::string LessonDate(const GradeProgress::Grade* tree, int content, int lesson) {
    if (!tree || content >= static_cast<int>(tree->contents.size())) return {};
    const auto& lessons = tree->contents[content].lessons;
    // A month of 0 or less means the lesson has no date yet; the empty string then leaves the date
    // line out of the caption.
    if (lesson < 0 || lesson >= static_cast<int>(lessons.size()) || lessons[lesson].month <= 0) return {};
    return fmt::format("{0:02}月{1:02}日", lessons[lesson].month, lessons[lesson].date);
}

}  // namespace

// Handlers are added to the buttons here, so running this twice would make each click act twice.
void ParentsPage::Start() {
    if (closeButton) closeButton->onClick += [this] { Close(); };
    // The tab's index is cast to View, so the tabs must be laid out in the enum's order: index 2
    // opens Lessons.
    for (size_t i = 0; i < viewTabs.size(); ++i)
        if (viewTabs[i]) viewTabs[i]->onClick += [this, i] { ShowView(static_cast<View>(i)); };
    for (size_t i = 0; i < weakRows.size(); ++i) {
        if (weakRows[i].practice)
            weakRows[i].practice->onClick += [this, i] {
                // The index is checked at the click, not when the handler is added, because each
                // refresh replaces the list and may shorten it.
                if (i >= _figures.weakest.size()) return;
                // Copied before closing, so the values hold whatever the listeners of OnClosed do
                // to the page.
                const WeakKanji weak = _figures.weakest[i];
                Close();
                if (openDrill) openDrill(weak.lesson, weak.kanji);
            };
        if (weakRows[i].history)
            weakRows[i].history->onClick += [this, i] {
                if (i >= _figures.weakest.size()) return;
                ShowWritings(_figures.weakest[i].lesson, _figures.weakest[i].kanji);
                ShowView(View::Writing);
            };
    }
    if (reportButton) reportButton->onClick += [this] { WriteReport(); };
    if (previousKanji) previousKanji->onClick += [this] { StepKanji(-1); };
    if (nextKanji) nextKanji->onClick += [this] { StepKanji(1); };
}

// Opening an open page does nothing, so the figures are not read again and no second event is
// raised. OnOpened comes last, when the listeners can already see the new figures and the week
// view.
void ParentsPage::Open() {
    if (!page || isOpen()) return;
    page->SetActive(true);
    if (reportStatus) reportStatus->text.clear();
    Refresh();
    ShowView(View::Week);
    OnOpened.Raise();
}

void ParentsPage::Close() {
    // Keeps OnClosed to one event per opening, even when the button and the back key both ask.
    if (!isOpen()) return;
    page->SetActive(false);
    // The pictures are made again at the next opening.
    for (Engine::UI::RawImage* chart : {weekChart, monthChart, lessonsChart})
        if (chart) chart->texture = nullptr;
    for (WeakRow& row : weakRows)
        if (row.writing) row.writing->texture = nullptr;
    for (WritingSlot& slot : writingSlots)
        if (slot.picture) slot.picture->texture = nullptr;
    OnClosed.Raise();
}

bool ParentsPage::isOpen() const { return page && page->activeSelf(); }

// Rounds up to full rows: 5 lessons take 3 rows, 600 high. None counts as one, which leaves room
// for the single empty frame Refresh draws.
float ParentsPage::LessonsHeight(int lessons) { return LESSON_ROW_HEIGHT * static_cast<float>((std::max(lessons, 1) + 1) / 2); }

void ParentsPage::Refresh() {
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    // Without a data manager the figures are empty, and the charts draw their notes instead of
    // keeping an earlier state.
    _figures = data ? ParentsFiguresReader::Read(*data, Review::ReviewClock::Today()) : ParentsFigures{};
    Plot(weekChart, [&](cairo_t* cr, ChartBox box) { ParentsCharts::DrawDays(cr, box, _figures.LastDays(ParentsFigures::WEEK_DAYS), true); });
    Plot(monthChart, [&](cairo_t* cr, ChartBox box) { ParentsCharts::DrawDays(cr, box, _figures.LastDays(ParentsFigures::MONTH_DAYS), false); });
    if (weekSummary) weekSummary->text = Summary(_figures, ParentsFigures::WEEK_DAYS);
    if (monthSummary) monthSummary->text = Summary(_figures, ParentsFigures::MONTH_DAYS);
    if (lessonsChart) {
        auto& t = lessonsChart->transform();
        // Must come before Plot, which takes the picture's size from this rectangle; otherwise the
        // rows would be drawn into a picture of the old height.
        t.sizeDelta = {t.sizeDelta.x, LessonsHeight(static_cast<int>(_figures.lessons.size()))};
        Plot(lessonsChart, [&](cairo_t* cr, ChartBox box) {
            if (_figures.lessons.empty()) ParentsCharts::DrawLesson(cr, {box.x, box.y, box.width / 2.0, LESSON_ROW_HEIGHT}, LessonFigures{});
            for (size_t i = 0; i < _figures.lessons.size(); ++i) {
                const double width = box.width / 2.0;
                // Left to right, then down: index 3 lands in the right column of the second row,
                // 200 below the top.
                ParentsCharts::DrawLesson(cr, {box.x + width * static_cast<double>(i % 2), box.y + LESSON_ROW_HEIGHT * static_cast<double>(i / 2),
                                               width, LESSON_ROW_HEIGHT},
                                          _figures.lessons[i]);
            }
        });
    }
    FillWeakest();
    // The writings view starts at the weakest kanji, or at the first of the grade when none is
    // weak, so its step buttons have a place to start from.
    if (!_figures.weakest.empty())
        ShowWritings(_figures.weakest.front().lesson, _figures.weakest.front().kanji);
    else
        ShowWritings(0, 0);
}

void ParentsPage::FillWeakest() {
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    for (size_t i = 0; i < weakRows.size(); ++i) {
        WeakRow& row = weakRows[i];
        // The layout has a fixed set of rows; those past the end of the list are hidden, and any
        // kanji beyond the last row are not shown.
        const bool shown = i < _figures.weakest.size();
        if (row.root) row.root->SetActive(shown);
        if (!shown) continue;
        const WeakKanji& weak = _figures.weakest[i];
        if (row.model) row.model->text = weak.name;
        // The recall line appears just for kanji the review knows: 0.456 reads as 46%.
        if (row.wrong)
            row.wrong->text = weak.recall ? fmt::format("まちがい {0}回\n思い出す 力 {1}%", weak.wrong, static_cast<int>(std::lround(*weak.recall * 100.0)))
                                          : fmt::format("まちがい {0}回", weak.wrong);
        if (data)
            ShowPicture(row.writing, data->progress().PictureOf({data->currentGradeId(), CHECK, weak.lesson, weak.kanji}, 0, WRITING_PIXELS,
                                                                 WRITING_PIXELS));
    }
    if (weakNote) weakNote->gameObject()->SetActive(_figures.weakest.empty());
}

// The tab of the shown view is made unclickable, which also marks it as the current one. Both
// lists are walked by their own length, so they need not match.
void ParentsPage::ShowView(View view) {
    _view = view;
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->SetActive(static_cast<int>(i) == static_cast<int>(view));
    for (size_t i = 0; i < viewTabs.size(); ++i)
        if (viewTabs[i]) viewTabs[i]->interactable = static_cast<int>(i) != static_cast<int>(view);
}

void ParentsPage::ShowWritings(int lesson, int kanji) {
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    GradeProgress::Grade* tree = data ? data->currentGrades() : nullptr;
    // With no lessons to point at, the note is shown and the current lesson and kanji stay as they
    // were.
    if (!tree || tree->contents.empty() || tree->contents[PRACTICE].lessons.empty()) {
        if (writingNote) writingNote->gameObject()->SetActive(true);
        return;
    }
    const auto& lessons = tree->contents[PRACTICE].lessons;
    // Out-of-range requests go to the nearest end; StepKanji relies on this at both ends of the
    // grade.
    _writingLesson = std::clamp(lesson, 0, static_cast<int>(lessons.size()) - 1);
    // The inner max keeps the upper bound from falling to -1 for a lesson without kanji, as
    // std::clamp needs its bounds in order.
    _writingKanji = std::clamp(kanji, 0, std::max(0, static_cast<int>(lessons[_writingLesson].kanjis.size()) - 1));
    const int grade = data->currentGradeId();
    const GradeProgress::KanjiAddress practice{grade, PRACTICE, _writingLesson, _writingKanji};
    const std::string name = ParentsFiguresReader::KanjiName(*data, grade, practice.Position());
    if (writingTitle) writingTitle->text = fmt::format("「{0}」の 字の うつりかわり（レッスン {1}）", name, _writingLesson + 1);
    if (writingModel) writingModel->text = name;
    bool any = false;
    for (int slot = 0; slot < static_cast<int>(writingSlots.size()) && slot < WRITING_SLOTS; ++slot) {
        const bool check = slot == PASSES;
        const GradeProgress::KanjiAddress at{grade, check ? CHECK : PRACTICE, _writingLesson, _writingKanji};
        // The slot number doubles as the pass number for the first five; the check slot asks for
        // pass 0 of its own content.
        auto picture = data->progress().PictureOf(at, check ? 0 : slot, WRITING_PIXELS, WRITING_PIXELS);
        any = any || (picture && !picture->empty());
        ShowPicture(writingSlots[slot].picture, picture);
        // Dates are stored per lesson and content, not per pass, so the five practice captions
        // share one date.
        const std::string when = LessonDate(tree, at.content, _writingLesson);
        if (writingSlots[slot].caption)
            writingSlots[slot].caption->text = (check ? std::string("かくにん") : fmt::format("{0}回目", slot + 1)) + (when.empty() ? "" : "\n" + when);
    }
    // Shown when none of the slots has ink, judged over all of them together.
    if (writingNote) writingNote->gameObject()->SetActive(!any);
}

bool ParentsPage::WriteReport() {
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return false;
    const std::filesystem::path file = Engine::DataPaths::persistentDataPath() / ParentsReport::FILE_NAME;
    // The progress is read afresh instead of taking the page's snapshot, so the report may be
    // newer than what the views show.
    const ParentsReport::Result result = ParentsFiguresReader::WriteReport(*data, Review::ReviewClock::Today(), file);
    // The platform layer opens web links only (no file viewer to hand a file to): the page says
    // where the report was saved.
    if (reportStatus) reportStatus->text = result.message;
    return result.written;
}

void ParentsPage::StepKanji(int by) {
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    GradeProgress::Grade* tree = data ? data->currentGrades() : nullptr;
    if (!tree || tree->contents.empty()) return;
    const auto& lessons = tree->contents[PRACTICE].lessons;
    int lesson = _writingLesson;
    // May leave the lesson here. In a lesson of 10 kanji, stepping on from index 9 gives 10 and
    // moves to index 0 of the next lesson; stepping back from 0 gives -1 and moves to the last
    // kanji of the one before. In the first or last lesson the value stays out of range and
    // ShowWritings clamps it, so the view stays where it is.
    int kanji = _writingKanji + by;
    if (kanji < 0 && lesson > 0) {
        --lesson;
        kanji = static_cast<int>(lessons[lesson].kanjis.size()) - 1;
    } else if (lesson < static_cast<int>(lessons.size()) && kanji >= static_cast<int>(lessons[lesson].kanjis.size()) &&
               lesson + 1 < static_cast<int>(lessons.size())) {
        ++lesson;
        kanji = 0;
    }
    ShowWritings(lesson, kanji);
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
