/*
 * Turns a grade's stored progress into plain figures. Read takes the daily sums from the progress
 * repository first, then walks the lesson tree for clears, test scores and check kanji, which
 * Weakest narrows down at the end. ReportMaterial adds a name tag, a date and callbacks that fetch
 * writings and names when they are called, and WriteReport hands all of it to the report writer.
 * The grade is whichever one is current in the play data manager at the time of the call.
 */
#include "app/parents/ParentsFiguresReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/content/KanjiData.h"
#include "app/progress/Exam.h"
#include "app/progress/ExamScore.h"
#include "app/progress/Grade.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewDay.h"
#include "app/review/ReviewService.h"
#include "app/review/ReviewStore.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

namespace {

constexpr int PRACTICE = 0;
constexpr int CHECK = 1;
// Passes count from 0, so this is the fifth.
constexpr int LAST_PASS = 4;
// The writings are printed some 3.5 cm wide: this many pixels keep a stroke sharp and the file small.
constexpr int REPORT_WRITING_PIXELS = 160;

// An attempt counts once its answered problems reach the full number, so a test broken off halfway
// adds no point to the line. The order of the slots is kept, and a missing exam gives an empty
// list.
std::vector<int> FinishedScores(const GradeProgress::Exam* exam) {
    std::vector<int> scores;
    if (!exam) return scores;
    for (const GradeProgress::ExamScore& slot : exam->scores())
        if (slot.answeredProblem >= GradeProgress::ExamScore::PROBLEM_COUNT) scores.push_back(slot.scoreValue());
    return scores;
}

}  // namespace

// The callbacks keep a pointer to `data`, so it has to outlive the material. They also keep the
// grade read here, even if the current one changes later.
ParentsReport::Material ParentsFiguresReader::ReportMaterial(Managers::PlayDataManager& data, int today) {
    ParentsReport::Material material;
    material.figures = Read(data, today);
    const int grade = data.currentGradeId();
    const auto nameTag = Utilities::SaveData::ImageDataManager::FileOf(fmt::format("nametag_{0}", grade));
    // A tag that is missing, unreadable or not a valid PNG leaves the field unset, and the report
    // material is still built.
    if (Engine::Files::Exists(nameTag))
        if (const auto bytes = Engine::Files::ReadBytes(nameTag))
            if (auto image = Engine::Image::DecodePng(*bytes, nameTag.string())) material.nameTag = std::make_shared<const Engine::Image>(std::move(*image));
    Managers::PlayDataManager* source = &data;
    material.writing = [source, grade](int lesson, int kanji, bool check) {
        // The check's writing is asked for as pass 0, the practice drill's as its last pass.
        const GradeProgress::KanjiAddress at{grade, check ? CHECK : PRACTICE, lesson, kanji};
        auto picture = source->progress().PictureOf(at, check ? 0 : LAST_PASS, REPORT_WRITING_PIXELS, REPORT_WRITING_PIXELS);
        // An empty picture becomes null too, so the caller has one case to test for "no writing".
        return picture && !picture->empty() ? picture : nullptr;
    };
    material.kanjiName = [source, grade](int lesson, int kanji) {
        return KanjiName(*source, grade, GradeProgress::KanjiAddress{grade, PRACTICE, lesson, kanji}.Position());
    };
    material.kanjiCount = [&figures = material.figures](int lesson) {
        return lesson >= 0 && lesson < static_cast<int>(figures.lessons.size()) ? figures.lessons[lesson].kanjiCount : 0;
    };
    const std::chrono::year_month_day date = Review::ReviewDay::DateOf(today);
    material.date = fmt::format("{0}年{1}月{2}日", static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return material;
}

ParentsReport::Result ParentsFiguresReader::WriteReport(Managers::PlayDataManager& data, int today, const std::filesystem::path& file) {
    return ParentsReport::Write(file, ReportMaterial(data, today));
}

// The content is indexed by the position within the grade, not by lesson and kanji, so callers
// convert with KanjiAddress::Position first. Both indices are checked, as the content may be
// absent or shorter than the progress.
std::string ParentsFiguresReader::KanjiName(Managers::PlayDataManager& data, int grade, int position) {
    const GradeData::KanjiData* content = data.kanjiData();
    if (content && grade >= 0 && grade < static_cast<int>(content->drillDatas.size()) && position >= 0 &&
        position < static_cast<int>(content->drillDatas[grade].size()))
        return content->drillDatas[grade][position].name;
    return {};
}

ParentsFigures ParentsFiguresReader::Read(Managers::PlayDataManager& data, int today) {
    ParentsFigures figures;
    figures.today = today;
    GradeProgress::ProgressRepository& progress = data.progress();
    const int grade = data.currentGradeId();
    // Today is included: for day 100 this runs from 71 to 100, 30 entries with no gaps for idle
    // days.
    for (int day = today - ParentsFigures::MONTH_DAYS + 1; day <= today; ++day)
        figures.days.push_back({day, progress.ActiveSeconds(grade, -1, day), progress.ClearedOn(grade, -1, day)});

    GradeProgress::Grade* tree = data.currentGrades();
    // The days are already filled here, so a grade without a usable tree still returns them, with
    // no lessons and no weak kanji.
    if (!tree || tree->contents.size() <= static_cast<size_t>(LessonFigures::DRILLS)) return figures;
    const auto& lessons = tree->contents[0].lessons;
    std::vector<WeakKanji> answered;
    // Today's review, where it has a log: how well each kanji's writing is remembered today.
    const Review::ReviewStore* reviews = Review::ReviewService::Store();
    // Knows is asked before StateOf, so a kanji the review has no record of gets no recall rather
    // than a made-up one. Weakest then ranks it by its wrong answers.
    auto recallOf = [&](const std::string& kanji) -> std::optional<double> {
        const Review::ReviewItem item{kanji, Review::ItemKind::Writing};
        if (!reviews || kanji.empty() || !reviews->book().Knows(item)) return std::nullopt;
        return reviews->book().scheduler().Retrievability(reviews->book().StateOf(item), today);
    };
    for (int lesson = 0; lesson < static_cast<int>(lessons.size()); ++lesson) {
        LessonFigures row;
        row.lesson = lesson;
        row.kanjiCount = static_cast<int>(lessons[lesson].kanjis.size());
        for (int drill = 0; drill < LessonFigures::DRILLS; ++drill) {
            const auto& drillLessons = tree->contents[drill].lessons;
            // The first content sets how many rows there are; a drill with fewer lessons leaves
            // its count at 0.
            if (lesson >= static_cast<int>(drillLessons.size())) continue;
            for (const GradeProgress::Kanji& kanji : drillLessons[lesson].kanjis) row.cleared[drill] += kanji.isCleared ? 1 : 0;
        }
        // The two tests follow the three drills in the content order, at 3 and 4.
        for (int test = 0; test < LessonFigures::TESTS; ++test) row.scores[test] = FinishedScores(progress.TestAt(grade, 3 + test, lesson));
        figures.lessons.push_back(row);
        const auto& checks = tree->contents[CHECK].lessons;
        // The row is already pushed, so a lesson without a check still appears and just adds no
        // candidates.
        if (lesson >= static_cast<int>(checks.size())) continue;
        for (int kanji = 0; kanji < static_cast<int>(checks[lesson].kanjis.size()); ++kanji) {
            const auto stored = progress.KanjiAt({grade, CHECK, lesson, kanji});
            const std::string name = KanjiName(data, grade, GradeProgress::KanjiAddress{grade, CHECK, lesson, kanji}.Position());
            // Untouched kanji are added as well, with 0 wrong answers when nothing is stored;
            // Weakest drops them.
            answered.push_back({lesson, kanji, name, stored ? stored->tries : 0, recallOf(name)});
        }
    }
    // The threshold is the review's own target when there is a log, so "weak" here agrees with
    // what the scheduler aims for.
    figures.weakest = Weakest(std::move(answered), ParentsFigures::WEAKEST,
                              reviews ? reviews->book().scheduler().parameters().targetRetention : Review::FsrsParameters::DEFAULT_TARGET_RETENTION);
    return figures;
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
