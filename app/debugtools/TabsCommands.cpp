#include "app/debugtools/TabsCommands.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/content/LessonDrillData.h"
#include "app/content/StrokeAnimationTemplate.h"
#include "app/progress/Constant.h"
#include "app/progress/Exam.h"
#include "app/progress/Grade.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/LocalDate.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/render/Image.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/vector/Canvas.h"
#include "app/progress/Lesson.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;
using Managers::PlayDataManager;

namespace {

constexpr int CLEARED_TRIES = 5;
constexpr int WRITING_SIZE = 160;
constexpr double WRITING_INSET = 0.08;  // of the picture, on every side
constexpr double INK_WIDTH = 0.05;      // of the writing's box
constexpr double WOBBLE = 0.025;        // how far a stroke strays, of the writing's box
constexpr int LESSON_KANJI = GradeProgress::Lesson::KANJI_PER_LESSON;
constexpr int PRACTICE_CONTENT = 0;
constexpr int KANJI_CHECK_CONTENT = 1;
constexpr int FIRST_TEST_CONTENT = 3;

// The record of the open kanji, when the lesson's material has it.
const GradeData::LessonDrillData* OpenRecord() {
    PlayDataManager* playData = PlayDataManager::instance();
    const std::vector<GradeData::LessonDrillData>* records = playData->currentData();
    const int at = playData->currentLessonId() * LESSON_KANJI + playData->currentKanjiId();
    if (!records || at < 0 || at >= static_cast<int>(records->size())) return nullptr;
    return &(*records)[static_cast<size_t>(at)];
}

// A written kanji as the capture keeps it: black round ink on a clear ground. With the kanji's
// stroke data loaded it is the kanji written along its centre lines, each stroke a little off its
// place and differently on every try, as a child writes; without, a plain mark.
std::shared_ptr<const Engine::Image> Writing(int tryIndex) {
    using Engine::Vector::Point;
    Engine::Vector::Canvas canvas(WRITING_SIZE, WRITING_SIZE);
    canvas.Clear({1.0, 1.0, 1.0, 0.0});
    const double inset = WRITING_SIZE * WRITING_INSET;
    canvas.SetBox(inset, inset, WRITING_SIZE - 2.0 * inset);
    const Engine::Vector::Rgba ink{0.0, 0.0, 0.0, 1.0};
    const GradeData::LessonDrillData* record = OpenRecord();
    const auto animation = record ? record->kanjiAnim.Get() : nullptr;
    if (animation && !animation->animation.strokes.empty()) {
        const auto& strokes = animation->animation.strokes;
        for (size_t s = 0; s < strokes.size(); ++s) {
            const double dx = WOBBLE * std::sin(3.1 * static_cast<double>(s) + tryIndex);
            const double dy = WOBBLE * std::cos(2.3 * static_cast<double>(s) + 1.7 * tryIndex);
            std::vector<Point> line = strokes[s].median;
            for (Point& p : line) p = {p.x + dx, p.y + dy};
            canvas.StrokePolyline(line, INK_WIDTH, ink);
        }
    } else {
        const double off = 0.04 * tryIndex;
        canvas.DrawLine({0.1 + off, 0.5}, {0.9 - off, 0.5}, INK_WIDTH, ink);
        canvas.DrawLine({0.5, 0.1 + off}, {0.5, 0.9 - off}, INK_WIDTH, ink);
    }
    const std::vector<uint8_t> rgba = canvas.Rgba8();
    auto image = std::make_shared<Engine::Image>(WRITING_SIZE, WRITING_SIZE);
    for (int y = 0; y < WRITING_SIZE; ++y) {
        for (int x = 0; x < WRITING_SIZE; ++x) {
            const uint8_t* px = &rgba[(static_cast<size_t>(y) * WRITING_SIZE + x) * 4];
            image->SetPixel(x, WRITING_SIZE - 1 - y, {px[0], px[1], px[2], px[3]});  // the canvas is y down, SetPixel y up
        }
    }
    // The capture stores the size of its pictures; the store reads nothing without it.
    auto& store = Engine::PreferencesStore::Default();
    for (const char* axis : {"x", "y"}) {
        const std::string key = Utilities::Constant::RAW_IMAGE_SIZE_KEY + axis;
        if (!store.HasKey(key)) store.SetInt(key, WRITING_SIZE);
    }
    return image;
}

CommandResult RecordPractice(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto tries = command.Number(0);
    if (!tries || *tries < 1 || *tries > CLEARED_TRIES) return CommandResult::Fail("usage: record-practice TRIES (1–5)");
    PlayDataManager* playData = PlayDataManager::instance();
    const int lesson = playData->currentLessonId();
    const int kanji = playData->currentKanjiId();
    if (playData->currentContentId() != PRACTICE_CONTENT || !playData->GetKanjiAt(PRACTICE_CONTENT, lesson, kanji))
        return CommandResult::Fail(fmt::format("no practice kanji is open (content {0}, lesson {1}, kanji {2})", playData->currentContentId(),
                                               lesson, kanji));
    for (int id = 0; id < static_cast<int>(*tries); ++id) playData->KanjiWritten(Writing(id), lesson, kanji, id);
    if (*tries >= CLEARED_TRIES && !playData->SetKanjiAsClear(kanji)) return CommandResult::Fail("the progress file could not be saved");
    return CommandResult::Ok();
}

CommandResult RecordCheck(const ScriptCommand&, Engine::HeadlessDriver&) {
    PlayDataManager* playData = PlayDataManager::instance();
    const int content = playData->currentContentId();
    const int kanji = playData->currentKanjiId();
    if (content != KANJI_CHECK_CONTENT && content != KANJI_CHECK_CONTENT + 1)
        return CommandResult::Fail(fmt::format("no check is open (content {0})", content));
    if (content == KANJI_CHECK_CONTENT) playData->SaveTextureToLocal(Writing(0), kanji, 0);
    if (!playData->SetKanjiAsClear(kanji)) return CommandResult::Fail("the kanji could not be cleared");
    return CommandResult::Ok();
}

CommandResult RecordTest(const ScriptCommand& command, Engine::HeadlessDriver&) {
    constexpr int PROBLEMS = GradeProgress::ExamScore::PROBLEM_COUNT;
    const auto right = command.Number(0);
    const auto answered = command.args.size() > 1 ? command.Number(1) : std::optional<double>(PROBLEMS);
    if (!right || !answered || *answered < 1 || *answered > PROBLEMS || *right < 0 || *right > *answered)
        return CommandResult::Fail("usage: record-test RIGHT [ANSWERED] (0 ≤ RIGHT ≤ ANSWERED ≤ 20)");
    PlayDataManager* playData = PlayDataManager::instance();
    const int kind = playData->currentContentId() - FIRST_TEST_CONTENT;
    GradeProgress::Grade* grade = playData->currentGrades();
    const int test = playData->currentLessonId();
    if (!grade || kind < 0 || kind > 1 || test < 0 || test >= static_cast<int>(grade->examContents[static_cast<size_t>(kind)].exams.size()))
        return CommandResult::Fail(fmt::format("no test is open (content {0}, lesson {1})", playData->currentContentId(), test));
    playData->ReinitExamData();
    GradeProgress::Exam& exam = grade->examContents[static_cast<size_t>(kind)].exams[static_cast<size_t>(test)];
    exam.SetDate(Engine::LocalToday());
    for (int i = 0; i < static_cast<int>(*answered); ++i) exam.SetScoreProgress(i, i < static_cast<int>(*right));
    return CommandResult::Ok();
}

// The stored writing ID of the open kanji gone from memory and disk, as a lost file leaves it.
CommandResult ForgetWriting(const ScriptCommand& command, Engine::HeadlessDriver&) {
    const auto id = command.Number(0);
    if (!id || *id < 0 || *id >= CLEARED_TRIES) return CommandResult::Fail("usage: forget-writing ID (0–4)");
    PlayDataManager* playData = PlayDataManager::instance();
    Utilities::SaveData::ImageDataManager* images = Utilities::SaveData::ImageDataManager::instance();
    if (!images || !images->RemoveTexture(playData->currentGradeId(), playData->currentContentId(), playData->currentLessonId(),
                                          playData->currentKanjiId(), static_cast<int>(*id)))
        return CommandResult::Fail(fmt::format("the stored writing {0} could not be removed", static_cast<int>(*id)));
    return CommandResult::Ok();
}

CommandResult SetHideTest2(const ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() != 1 || (command.args[0] != "on" && command.args[0] != "off"))
        return CommandResult::Fail("usage: set-hide-test2 on|off");
    PlayDataManager::instance()->SetHideTest2(command.args[0] == "on");
    return CommandResult::Ok();
}

}  // namespace

void RegisterTabsCommands() {
    Engine::HeadlessDriver::Register("record-practice", RecordPractice);
    Engine::HeadlessDriver::Register("record-check", RecordCheck);
    Engine::HeadlessDriver::Register("record-test", RecordTest);
    Engine::HeadlessDriver::Register("forget-writing", ForgetWriting);
    Engine::HeadlessDriver::Register("set-hide-test2", SetHideTest2);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
