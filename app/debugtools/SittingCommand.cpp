#include "app/debugtools/SittingCommand.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/content/KanjiData.h"
#include "app/debugtools/Sitting.h"
#include "app/progress/PlayDataManager.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;

namespace {

CommandResult PlaySitting(const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    GradeData::KanjiData* loader = playData ? playData->kanjiData() : nullptr;
    if (!loader || !loader->hasInitialized) return CommandResult::Fail("sitting: the content loader has not been set up (start-up did not run)");
    const int kanjiCount = static_cast<int>(loader->drillDatas[playData->currentGradeId()].size());
    const int perLesson = GradeData::KanjiData::KANJI_PER_LESSON;
    const int all = (kanjiCount + perLesson - 1) / perLesson;
    const std::optional<double> asked = command.Number(0);
    if (!command.args.empty() && (!asked || *asked < 1)) return CommandResult::Fail("usage: sitting [LESSONS]");
    const int lessons = asked ? std::min(all, static_cast<int>(*asked)) : all;

    Engine::LogCapture log;
    Sitting sitting([] { Engine::HeadlessDriver::StepFrames(1); });
    const std::string failure = sitting.Play(lessons, [](const SittingVisit& visit) {
        Engine::Log::Info("sitting: lesson {0}, {1}: loaded in {2:.1f} ms ({3}), {4} MB resident on the grade page", visit.lesson,
                          GameTypeName(visit.game), visit.loadSeconds * 1000.0, visit.cold ? "cold" : "warm",
                          visit.residentBytes >> 20);
    });
    if (!failure.empty()) return CommandResult::Fail("sitting: " + failure);
    for (const Engine::LogEntry& entry : log.entries())
        if (entry.level == Engine::LogLevel::Error)
            return CommandResult::Fail(fmt::format("sitting: an error was logged on the way: {0}", entry.message));
    return CommandResult::Ok();
}

}  // namespace

void RegisterSittingCommand() { Engine::HeadlessDriver::Register("sitting", PlaySitting); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
