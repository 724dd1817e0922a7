#include "app/debugtools/TabsCommands.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "app/progress/Constant.h"
#include "app/progress/Exam.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/LocalDate.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/render/Image.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::ScriptCommand;
using Managers::PlayDataManager;

namespace {

constexpr int CLEARED_TRIES = 5;
constexpr int WRITING_SIZE = 160;
constexpr int PRACTICE_CONTENT = 0;
constexpr int KANJI_CHECK_CONTENT = 1;
constexpr int FIRST_TEST_CONTENT = 3;

// A written kanji as the capture keeps it: black ink on a clear ground, a different mark per try.
std::shared_ptr<const Engine::Image> Writing(int tryIndex) {
    auto image = std::make_shared<Engine::Image>(WRITING_SIZE, WRITING_SIZE, Engine::Color32{255, 255, 255, 0});
    const int inset = 20 + tryIndex * 4;
    for (int t = -5; t <= 5; ++t) {
        for (int i = inset; i < WRITING_SIZE - inset; ++i) {
            image->SetPixel(i, WRITING_SIZE / 2 + t, {0, 0, 0, 255});          // a horizontal stroke
            image->SetPixel(WRITING_SIZE / 2 + t, i, {0, 0, 0, 255});          // a vertical stroke
            image->SetPixel(i, i + t, {0, 0, 0, 255});                         // a sweep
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
    Engine::HeadlessDriver::Register("set-hide-test2", SetHideTest2);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
